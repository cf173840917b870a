<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>到内存：</translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>录制：</translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>到磁盘：</translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>转换为 TIF：</translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>总时间：</translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>丢弃：</translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>使用固定路径</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>使用对话框选择路径</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>总帧数：</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>总时间：</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Delay Time :</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>保存调整后的图像</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>图像元数据</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>保持实时预览</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>采集时保持实时预览更新</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>位深转换</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>9~15位转换为16位</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>选择采集路径</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>文件名不能包含以下
任何字符：\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>请输入类型名称。</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>名称已存在。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>染料类型名称：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>图像拼接</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>景深扩展</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>高动态范围</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>EDF 质量：</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>立体低</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>立体高</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>请选择多张尺寸相同且视野相互重叠的图像，以生成拼接全景图或高分辨率图像。</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>请选择多张尺寸相同但在不同焦平面拍摄的图像，以进行景深合成。</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>请选择多张尺寸相同但以不同曝光拍摄的图像，以重建兼具亮部和暗部细节的图像。</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>目标颜色</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>轮廓宽度</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>开始计数</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>数据表</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>测试图像：</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>工作指示灯</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>窗口加热</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>测试图像模式 </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>批处理</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>将 HVR 提取为 TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>请选择目录</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>请选择有效的目录</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>未找到 HVR 文件</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>正在转换 %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>已取消。成功：%1，失败：%2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>已完成。成功：%1，失败：%2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4x4</source>
        <translation>4x4</translation>
    </message>
    <message>
        <source>Horizontal :</source>
        <translation>水平：</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>垂直：</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>合并模式：</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>扩展动态范围</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>启用扩展动态范围并使用像素合并时，
图像位深将扩展为32位，
为像素求和留出余量。
已启用32位模式。</translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>密码设置</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>像素：</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>电动物镜转换器配置</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>总像素</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>单位/像素</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>名称已存在，请重新输入名称！</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>确定要删除该标定吗？</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>INI 文件(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>加载标定表</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>保存标定表</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>文件 %1 不包含标定表。</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>像素：</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>数据表</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>名称已存在，请重新输入名称！</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>标定的长度或像素数不能为零。</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>应用成功！</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>色调：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>伽马：</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>锐度：</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>通透度：</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>偏移：</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>拍摄调节</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>保存增强图像</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>细节增强：</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>降噪：</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负片</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>自动最小</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>自动最大</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>计数：</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>平均值：</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>标准差：</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>忽略：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>对数</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>修改白平衡红色通道</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>修改白平衡绿色通道</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>修改白平衡蓝色通道</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>设置 </translation>
    </message>
    <message>
        <source> To </source>
        <translation> 为 </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>设置自动色阶为禁用</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>设置自动左色阶为启用</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>设置自动右色阶为启用</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>设置自动色阶为启用</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> 为不校正</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> 为采集帧</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> 为计算并校正</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> 为校正</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> 为禁用</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> 为启用</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>正在对焦</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>对焦完成</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>失焦</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>水冷</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>请确保水冷循环机工作正常，否则几分钟后风扇将重新开启，以免烧坏相机。</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>步长：</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>选择相机类型</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调节</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>采集</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>图像打开失败。</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>相机连接成功，欢迎使用 </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>类别</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>类别总数：</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>总计数：</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>导出到 Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>分类计数_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>数据表</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>该类别名称已存在。</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>坐标轴(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>曲线(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>色度卡</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>快捷工具</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>状态模块</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>请选择应用类型：</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>请选择显示模式：</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU </source>
        <translation>CPU </translation>
    </message>
    <message>
        <source>Visibility Setting</source>
        <translation>可见性设置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>预览窗口</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>设置将在重启应用程序后生效。</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>转换公式：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>转换公式配置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>转换公式无效。</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>图像过大，无法打开。</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>内存不足，无法打开图像。</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>对比</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>图像保存失败。</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>选择遮罩</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>设置遮罩的区域和坐标</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>起点 X：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>起点 Y：</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CursorUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>十字样式</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>十字长度</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>拾取框长度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>暗场校正向导</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>请使相机处于暗场并选择帧数，然后单击“校正”按钮以启用“暗场校正”。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>通用视图</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>物理视图</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>带峰值标注的二维视图</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>二维视图</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>三维视图</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>峰数：</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>X 轴配置</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>标签：</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>转换公式：</translation>
    </message>
    <message>
        <source>X=</source>
        <translation>X=</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>像素序号</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>像素序号</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>应用到全部</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>名称前缀</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>显示数据类型名称</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>线型</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>双点划线</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>图形颜色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>引线</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>图形名称</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>未选中任何图形，无法编辑图形名称。</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(实时)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>质量：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>立体低</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>立体高</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>请输入密码：</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>密码提示：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>密码错误。</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>区域 </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>高动态</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>高增益</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>低增益</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>高增益_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>低增益_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>高灵敏度</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>高动态_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>高增益_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>低增益_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>高增益_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>全局复位</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>全局复位(HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>全局复位(高速)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>高增益</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>低增益</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>低噪声</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>卷帘</translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>增益模式：</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>增益：</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>曝光模式：</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>单次自动曝光</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自动曝光配置</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>曝光时间：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>位深：</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>快门：</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>参数最大值：</translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>设置曝光模式为 </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>设置 </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>分辨率 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>为 </translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>不再显示。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ExtractManager</name>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>无法读取图像 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>区域选择</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>自动 FVB</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>下：</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>加速至少需要 4 行的条带。</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>此电脑</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>图像打开失败。</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>确定要关闭所有图像吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>删除失败。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>重命名失败。</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>关闭 </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>对比</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>保存对比</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>提取为 HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>提取为 TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>图像信息</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>平场校正向导</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>请使背景区域保持空白，然后单击“下一步”按钮。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>相机未能及时完成平场标定，请重试。</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>请更换背景并单击“确定”按钮以完成平场校正。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FocusUI</name>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>连续对焦</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>单次自动对焦</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>对焦位置：</translation>
    </message>
    <message>
        <source>22.8</source>
        <translation>22.8</translation>
    </message>
    <message>
        <source>-2.4</source>
        <translation>-2.4</translation>
    </message>
    <message>
        <source>C-Mount</source>
        <translation>C 口</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>是否保存当前测量结果？</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>将删除所有测量数据！</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>帧积分/3D 降噪</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>帧数：</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Frame Integral</source>
        <translation>帧积分</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>3D 降噪</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>图像保存</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>内存不足，无法保存图像！</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>无法写入“%1”，采集已停止。</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>录制失败。设置追加录制模式出错。</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>录制失败。创建文件出错，帧尺寸过大。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>保存失败。请将总时间设置为大于曝光时间。</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>采集完成。</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>未写入的帧：%1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>写入缓冲已满，丢弃的帧：%1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>无法读取图像 %1。</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>视频“%1”以每秒 %2 帧播放；其帧以每秒 %3 帧到达。</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>保存没有空间而跳过的帧：%1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>跳过了 %1 帧：保存跟不上相机。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>只采集所请求的 %2 帧中的 %1 帧：可用内存放不下更多。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>只采集所请求的 %2 帧中的 %1 帧：保存磁盘放不下更多。</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>“%1”中保留的帧：%2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>已删除不完整的视频“%1”。</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>相机已断开连接，采集已停止。</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>已采集的帧：%1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>磁盘空间不足，采集已停止。</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>相机不支持保存“%1”，采集已停止。</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>录制失败。相机不支持录制。</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>相机已断开连接，采集未开始。</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>无法读取标注文件。</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>该文件不是有效的标注文件（图层数）。</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>标注文件已损坏（图层 %1）。</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>标注文件已损坏（图层 %1，图形 %2）。</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>标注文件已损坏：%1。</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>已跳过图层“%2”的图形 %1：未加载类型为 %3 的测量工具。</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>输入密码</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>行频：</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>曝光时间：</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>TDI 级数 P1：</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>扫描方向：</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>像素格式：</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>触发模式：</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>模拟增益：</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>数字增益：</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>设置 %1 为 %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>设置 %1 为启用</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>设置 %1 为禁用</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>已执行 %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>设置 %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>实时保存</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>导出到 Excel</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>导出到 TXT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>测量数据_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>无法打开文件进行写入！</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>线条数</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>线条间距</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>线型</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>双点划线</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>线条颜色</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>内存已满，如继续进行测量、拼接或 EDF 等操作，结果可能无法保存。</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>建议通过以下方式释放内存：</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. 清理缩略图；</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. 关闭第三方应用程序。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation>位</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>相机信息</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>文件版本</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>进程类型</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>内存</translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HVFadeDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HistogramDrawUI</name>
    <message>
        <source>Gamma:</source>
        <translation>伽马：</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>相机连接正在更新，请稍候。</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>移除设备</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>采集后转换为 TIF</translation>
    </message>
    <message>
        <source>TIF</source>
        <translation>TIF</translation>
    </message>
    <message>
        <source>PAGEDRASTER</source>
        <translation>PAGEDRASTER</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>HVR 配置</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>返回上一级</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>支持大图像</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>请选择两张或两张以上的图像。</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>图像尺寸不一致，请重新选择相同尺寸的图像。</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>不能将文件夹粘贴到其自身中。</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>粘贴失败。</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>删除失败。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>重命名失败。</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>新建文件夹失败。</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>伽马：</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>饱和度：</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>锐度：</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>阈值：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>图像拍摄</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>HVR 配置</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>TIF</source>
        <translation>TIF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>JPG 配置</translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation>DICOM</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>提取</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>请选择文件</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>迭代次数：</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>核大小：</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>内存资源占用过高，无法进行反卷积处理！</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>正在计算</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>选择源图像</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>X : </source>
        <translation>X : </translation>
    </message>
    <message>
        <source>Y : </source>
        <translation>Y : </translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>颜色合成</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>未勾选任何图像。请先在缩略图上勾选源图像。</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>32位深度比例：</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB：</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>尺寸：</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>导出像素值</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>计数：</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>平均值：</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>标准差：</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>像素值</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>返回相机</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>无丢帧。</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>丢帧：</translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>图像保存</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>内存不足，无法保存图像！</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>自动亮</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>自动暗</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Morphological Processing</source>
        <translation>形态学处理</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>膨胀</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>腐蚀</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>填充孔洞</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新计数</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>区域为空：请返回并在图像上绘制区域，或选择“全部”。</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>平滑类型：</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>半径：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>高斯模糊</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>方框滤波</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>中值模糊</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>背景图像：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>参考图像：</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>相减</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>调节</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>自动计数</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>此计算机上未安装用户手册：
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>没有程序能够打开用户手册：
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>基准：</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>水平(H)：</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>垂直(V)：</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>保持纵横比</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>JPG 配置</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>语言（重启应用程序后生效）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>设置将在重启应用程序后生效。</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>图层名称：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>抱歉，该图层名称已被使用。</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>启动时保存测量</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新建图层</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>重命名图层</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>抱歉，背景图层不能删除。</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>抱歉，当前图层不能删除。</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>无法保存测量结果。</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>光源频率</translation>
    </message>
    <message>
        <source>60HZ</source>
        <translation>60HZ</translation>
    </message>
    <message>
        <source>50HZ</source>
        <translation>50HZ</translation>
    </message>
    <message>
        <source>DC</source>
        <translation>DC</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>设置 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>为 </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>绘图</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>荧光强度数据_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>相机无法开始采集：没有实时图像。</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>连接成功。</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>连接失败。</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>图像运算</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>相减</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>相乘</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>相除</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>测量流程</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>平行线</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>垂线</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>半径圆</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>三点圆</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>直径圆</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>同心圆</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>圆弧</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>三点角</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>四点角</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>四点双圆</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>六点双圆</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>H 形线</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>三点线</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>多点线</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圆度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>长轴</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>短轴</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>离心率</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>X 坐标</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Y 坐标</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>“%1”不能作为分组名称。请使用不含“/”或“\”且不以“.”开头的普通名称。</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>导出保存设置</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>导入保存设置</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>文件 %1 不包含测量设置。</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>恢复删除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>数据表</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>清除测量</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>确定要删除所有测量吗？</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自动计数表</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分类计数</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>标定表</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>更新设备</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>无相机</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>正在更新相机列表...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>导出失败。</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>丢失帧</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>测光水平：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>目标水平：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自动曝光配置</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>应用模板</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>模板：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>公差</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>实测值</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>测量流程</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>名称已存在，仍要保存吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>无法保存模板 %1。</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>确定要删除该测量流程模板吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% 合格。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>测量流程_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>起始：</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>通道周期：</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>结束：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>图形名称前缀</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>数据类型名称前缀</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>可见性：</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>设备属性</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>流属性</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>计数：%1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>目标数据设置：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>绘制目标</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新计数</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>自动计数_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>无法将报告写入 %1。</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>在区域中未找到对象。请尝试其他区域或分割方式（自动亮可在暗背景上找到亮对象）。</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>找到的对象全部超出数据范围。</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>找到的对象都接触图像边界而被排除（包含边界可保留它们）。</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>分割将背景识别为一个对象。请选择另一种自动分割：自动亮可在暗背景上找到亮对象，自动暗可在亮背景上找到暗对象。</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>显示：</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>分割模式</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>自动分割</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>不分割</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>包含边界</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新计数</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周长</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圆度</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>中心 X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>中心 Y</translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation>长轴</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>短轴</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>积分</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>平均灰度值</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>最大灰度值</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>最小灰度值</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>自动计数图像</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自动计数表</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>自动计数统计</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>分组：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>最多保存 50 个分组！</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>分组名称无效！</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>浏览参数路径</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>输入密码：</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>密码提示：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>请输入密码！</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>两次输入的密码不一致！</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>请输入密码提示！</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>能量：</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>识别范围：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>信噪比</translation>
    </message>
    <message>
        <source>_ROI</source>
        <translation>_ROI</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>图像另存为...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>无法将图像保存到 %1。</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景扣除</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>请先打开图像。</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>背景图像</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>参考图像</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>请先选择%1。</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>无法读取%1 %2。</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>%1 %2 (%3) 与图像 (%4) 不匹配。</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>图像拼接</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>已选图像：%1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>请选择两张或两张以上的图像。</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>图像尺寸不一致，请重新选择相同尺寸的图像。</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>无法读取图像 %1。</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>图像的位深或颜色不同。请选择同一类型的图像。</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>图像太小：每条边至少需要 32 像素。</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>实时图像拼接正在运行。请先停止。</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>图像 %1 与之前的图像没有重叠，无法拼接。</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>无法合成图像。</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>正在合成图像...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>DPC :</source>
        <translation>DPC：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3D Noise :</source>
        <translation>3D 降噪：</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>平场校正：</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> 向导</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>暗场校正：</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>帧数：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>浏览参数路径</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>BIN 文件(*.bin);;所有文件(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>荧光</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>工业</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>图像信息</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>水平斜率</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>垂直斜率</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>静态斜率</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>卷帘斜率</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>下-上循环</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>行时间延迟</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>狭缝高度</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>关闭(水冷)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>风扇 %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>曝光开始</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>读出结束</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>全局曝光</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>触发就绪</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>测量工具</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>测量图层</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>标尺</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>标定表</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>测量流程</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>工具属性组</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>线剖面</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>伪彩色</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>颜色合成</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>高级处理</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>手动分类计数</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分类计数</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>二值化</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>过滤/提取/反色</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自动计数表</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>自动计数统计</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>反卷积</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>相机状态</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>文件保存</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>延时拍摄</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>曝光控制</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>GenICam 控制</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>用户参数组</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>背景校正</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>直方图(实时)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(实时)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>图像拼接(实时)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>采集</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>暗场/荧光成像</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>温度控制</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>触发输入</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>触发输出</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>像素合并</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>辅助设置</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>卷帘快门控制</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>预处理</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>后处理</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>ROI 分析</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>相机日志</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>全垂直合并</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>多道</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>光子计数</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>光谱对焦</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>步进拼接</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景扣除</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>背景图像不匹配！</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>背景图像文件不存在！</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>参考图像不匹配！</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>参考图像文件不存在！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>绘图属性</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>光谱属性</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>光谱保存</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>像素时钟</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>位深</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>风扇档位</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>自动色阶</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>全局增益</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>直方图 </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>当前通道</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>增强</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>坏点校正</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>平场校正</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>重启长曝光</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>数据格式</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>动态范围校正</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>黑平衡</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>图像模式</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>多相机模式</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>电源频率模式</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>向右旋转 90°</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负片</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>USB 指示灯</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>黑电平偏移</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>自动对焦状态</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>传感器 PGA 增益</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>自动曝光时间模式</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>累加像素合并</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>平均像素合并</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>C 口对焦模式</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>窗口加热</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>自动曝光状态</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>自动白平衡状态</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>测试图像模式</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>传感器复位</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>PGA 高增益</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>PGA 低增益</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>像素时钟 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>像素时钟 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>自动色阶档位</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>曝光重叠模式</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>相机状态</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>卷帘扫描模式</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>卷帘扫描行时间延迟</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>卷帘扫描狭缝高度</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>卷帘扫描方向</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>卷帘扫描方向复位</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>电子透雾</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>过滤</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>强光抑制</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>保存相机参数</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>加载相机参数</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>相机 ISP</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>缓冲区</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>信号滤波</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>自动曝光类型</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>自动白平衡类型</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>低功耗模式</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标值</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>坏点校正等级</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>HDR K 值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>左色阶</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>右色阶</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>通道增益</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>颜色矩阵</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>高增益黑电平</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>低增益黑电平</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>光源频率</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>通透度</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>3D 降噪等级</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>对焦位置</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>帧号</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>间隔时间</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>GPS 应用</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>环境湿度</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>自动温控</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>平均灰度</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>平均灰度阈值</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>增强阈值</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>增强参数</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>最大曝光时间</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>最小曝光时间</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>最大增益</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>最小增益</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>透雾参数</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>自动色阶忽略百分比</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>属性结束</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>测光水平</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>字体族</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>磅值</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>字距调整</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>采集时导出</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>X :</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y :</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>计数：</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小值：</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>平均值：</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大值：</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>标准差：</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>信噪比：</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>全尺寸</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单个</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>多个</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>设置 ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>设置 ROI 为全幅</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>多 ROI</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>最多支持选择 256 个 ROI！</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>所选的 ROI 有重叠！</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>预设：</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>手动：</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>快速 ROI</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>设置 ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>起点 X：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>起点 Y：</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>全幅</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>区域：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新计数</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>在右侧图像上拖动以绘制矩形，或单击其两个角点。</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>在右侧图像的某个区域周围拖动，或单击后沿其周围移动再单击一次。</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>项目名称：</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>样品名称：</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>备注：</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>报告模板：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>项目名称：</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>样品名称：</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>图像名称：</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分类计数</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>报告_1图</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>行时间延迟：</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>狭缝高度：</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>卷帘速度：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/行</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>读出方向：</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>读出方向复位：</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>显示标尺</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>单位间隔</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>标尺高度</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>标尺宽度</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>标尺颜色</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>标尺字体</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>到内存</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>到磁盘</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>每栈帧数：</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>内存缓冲：</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>采集缓冲容量：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>采集缓冲状态：</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>写入缓冲容量：</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>写入缓冲状态：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>帧</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>显示比例尺</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>应用到全部</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字字体</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>请选择文件</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>转换为 CSV</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>修改 DPI</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>目标 DPI：</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>测量数据</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分类计数</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>报告_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>无法打印报告。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>无法读取报告模板 %1。</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>以下报告无法写入：
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>无相机</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>工具属性</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>文件预览</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>VID</source>
        <translation>VID</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Firmware Serial No.</source>
        <translation>固件序列号</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>SDK 序列号</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>直方图(实时)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>图像拼接(实时)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(实时)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>内存资源占用过高，无法进行图像拼接！</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>内存资源占用过高，无法进行 EDF！</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>请将曝光时间控制在 50ms 以内，并缓慢移动载物台！</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>内存占用过高。（内存 &gt; 可用内存 或 内存占用率 &gt; 85%）</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>继续进行图像拼接可能导致软件异常退出。</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>建议：</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. 单击“保存”按钮保存拼接图像。</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. 关闭其他正在运行的软件以释放内存。</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>帧 (%1 x %2) 太小，无法构建 %3 层金字塔：每边至少需要 %4 像素。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>已有一个实例正在运行。是否结束该进程？</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>值：</translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>像素序号</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>序列位置</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>计数</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>对焦辅助</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>十字线</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>阈值：</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>光谱选择</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>测量位置：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>SpectrumInfoItem</name>
    <message>
        <source>Width :</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>光谱线上方空白比例</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>光谱线属性</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>光谱线颜色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>线型</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>峰属性</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>峰大小</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>峰颜色</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>光谱对焦</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字字体</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>双点划线</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>像素值</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>保留</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>TIF</source>
        <translation>TIF</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景扣除</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>背景：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>参考：</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>选择打开路径</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>重叠宽度：</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>重叠数据比例：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>步进拼接</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>打开 SPE 文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>无法拼接光谱：列表中的每个文件都必须是可读取的光谱，且每个重叠宽度都必须适合其连接的两条光谱。</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>像素序号</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>荧光</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>添加新染料类型</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     颜色：</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>当前：</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>添加到新染料</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>新染料：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>拼接(实时)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>内存：</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>可用内存：</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>内存占用率：</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>StringEditDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景扣除</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>背景图像：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>参考图像：</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>TIFF 文件(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>HVR 文件(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>选择打开路径</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>制冷温度：</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>当前：</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>风扇状态</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>风扇状态：</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>水冷</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>请确保水冷循环机工作正常，否则几分钟后风扇将重新开启，以免烧坏相机。</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>设置 </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>风扇状态 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>为 </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>TEC 状态</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>请确认是否将相机置于真空腔内</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>温度控制</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>存在起雾风险。</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>温度报警</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>相机温度过高，请检查相机周围环境并尽快关闭相机！</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>报告模板：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>批量导出</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>图像名称：</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>批量导出 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>默认模板不能删除。</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>报告_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字字体</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>文本编辑</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>延时摄影</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>间隔时间：</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Capture as Frames</source>
        <translation>拍摄为帧</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>录制为视频</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>确定要关闭窗口吗？</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>标准(重叠)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>标准(非重叠)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>软件触发</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>曝光输出模式：</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>触发就绪</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>边沿：</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>延时：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>设置 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>为 </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>触发输出端口 </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>触发输出类型 </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>触发输出边沿 </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>触发模式：</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>触发电平选择：</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>帧数/信号：</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>曝光：</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>边沿：</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>下降沿</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>上升沿</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>曝光延时：</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
    <message>
        <source>Signal Filter :</source>
        <translation>信号滤波：</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>设置 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>为 </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>触发模式 </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>曝光模式 </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>边沿 </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>曝光时间(优先)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>增益(优先)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>最大曝光时间：</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>范围：[1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>最大增益：</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>测光水平：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>目标水平：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自动曝光配置</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>范围：[</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>编码器：</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>播放帧率</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>视频配置</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>全帧(无压缩)</translation>
    </message>
    <message>
        <source>MPEG-4</source>
        <translation>MPEG-4</translation>
    </message>
</context>
<context>
    <name>VideoRecordUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>AVI</source>
        <translation>AVI</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>WMA</source>
        <translation>WMA</translation>
    </message>
    <message>
        <source>MOV</source>
        <translation>MOV</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>自动停止</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>调节(实时)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>采集</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调节</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>自动计数</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>工具属性</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>黑色背景</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>图像另存为...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>图像裁剪</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>关闭对比</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>信噪比</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>区域白平衡</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>红：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>绿：</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>蓝：</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>黑平衡</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>显示文件目录</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>修改 DPI</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>转换为 CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>批处理</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
</context>
</TS>