<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>更多資訊</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>至記憶體：</translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>錄製：</translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>至磁碟：</translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>轉換為 TIF：</translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>總時間：</translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>延遲：</translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>丟棄：</translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>使用固定路徑</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>使用對話方塊選擇路徑</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>路徑：</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>總影格數：</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>總時間：</translation>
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
        <translation>延遲時間：</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>儲存調整後的影像</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>影像中繼資料</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>保持即時預覽</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>擷取時持續更新即時預覽</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>位元深度轉換</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>9~15位元轉換為16位元</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>選擇擷取路徑</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>檔案名稱不能包含下列
任何字元：\/:*?"&lt;&gt;|</translation>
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
        <translation>請輸入類型名稱。</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>名稱已存在。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>染料類型名稱：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>影像拼接</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>景深擴展</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>高動態範圍</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>EDF 品質：</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>立體低</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>立體高</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>請選擇多張尺寸相同且視野互相重疊的影像，以產生拼接全景圖或高解析度影像。</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>請選擇多張尺寸相同但在不同焦平面拍攝的影像，以進行景深合成。</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>請選擇多張尺寸相同但以不同曝光拍攝的影像，以重建兼具亮部與暗部細節的影像。</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>目標顏色</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>輪廓寬度</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精確度</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>開始計數</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>資料表</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>測試影像：</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>工作指示燈</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>視窗加熱</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>測試影像模式 </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>將 HVR 擷取為 TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>目錄：</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>請選擇目錄</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>請選擇有效的目錄</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>找不到 HVR 檔案</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在轉換...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>正在轉換 %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>已取消。成功：%1，失敗：%2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>已完成。成功：%1，失敗：%2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>加總</translation>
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
        <translation>表單</translation>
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
        <translation>合併模式：</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>擴展動態範圍</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>啟用擴展動態範圍並使用像素合併時，
影像位元深度將擴展為32位元，
為像素加總保留餘裕。
已啟用32位元模式。</translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>密碼設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>像素：</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>電動物鏡轉盤設定</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>總像素</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>單位/像素</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>名稱已存在，請重新輸入名稱！</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>確定要刪除此校準嗎？</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>INI 檔案(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>載入校準表</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>儲存校準表</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>檔案 %1 不包含校準表。</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>繪製</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>像素：</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>資料表</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>長度：</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>名稱已存在，請重新輸入名稱！</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>校準的長度或像素數不能為零。</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>套用成功！</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>色相：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>對比：</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>伽瑪：</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>銳利度：</translation>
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
        <translation>拍攝調整</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>儲存增強影像</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>細節增強：</translation>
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
        <translation>負片</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>自動最小</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>範圍：</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>自動最大</translation>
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
        <translation>預設</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>計數：</translation>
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
        <translation>標準差：</translation>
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
        <translation>線</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>對數</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>修改白平衡紅色通道</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>修改白平衡綠色通道</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>修改白平衡藍色通道</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定 </translation>
    </message>
    <message>
        <source> To </source>
        <translation> 為 </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>設定自動色階為停用</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>設定自動左色階為啟用</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>設定自動右色階為啟用</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>設定自動色階為啟用</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> 為不校正</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> 為擷取影格</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> 為計算並校正</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> 為校正</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> 為停用</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> 為啟用</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序號</translation>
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
        <translation>正在對焦</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>對焦完成</translation>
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
        <translation>請確認水冷循環機運作正常，否則數分鐘後風扇將重新開啟，以免燒毀相機。</translation>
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
        <translation>遞增量：</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>選擇相機類型</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>相機</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>擷取</translation>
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
        <translation>影像開啟失敗。</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>相機連線成功，歡迎使用 </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>即時</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>類別</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>類別總數：</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>總計數：</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>匯出至 Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>分類計數_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>資料表</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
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
        <translation>此類別名稱已存在。</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>座標軸(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>曲線(X/Y)</translation>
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
        <translation>狀態模組</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>請選擇應用類型：</translation>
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
        <translation>請選擇顯示模式：</translation>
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
        <translation>可見性設定</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢復預設</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>預覽視窗</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>設定將在重新啟動應用程式後生效。</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>轉換公式：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>轉換公式設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>轉換公式無效。</translation>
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
        <translation>影像過大，無法開啟。</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>記憶體不足，無法開啟影像。</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>影像儲存失敗。</translation>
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
        <translation>選擇遮罩</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>設定遮罩的區域與座標</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>寬度：</translation>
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
        <translation>起點 X：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>起點 Y：</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>透明度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>CursorUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>十字樣式</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>點線</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>十字長度</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>選取框長度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>暗場校正精靈</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>請讓相機處於暗場並選擇影格數，然後按一下「校正」按鈕以啟用「暗場校正」。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>通用檢視</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>物理檢視</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>含峰值標示的 2D 檢視</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>2D 檢視</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D 檢視</translation>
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
        <translation>峰數：</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>X 軸設定</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>標籤：</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>單位：</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>轉換公式：</translation>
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
        <translation>套用</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>像素編號</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>波長</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>像素編號</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>波長</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>套用至全部</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>名稱前置詞</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>顯示資料類型名稱</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精確度</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線寬</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虛線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>點線</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>點虛線</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>雙點虛線</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>圖形顏色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字型顏色</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>引線</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>圖形名稱</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>未選取任何圖形，無法編輯圖形名稱。</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(即時)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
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
        <translation>立體低</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>立體高</translation>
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
        <translation>請輸入密碼：</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>密碼提示：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>密碼錯誤。</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>區域 </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>高動態</translation>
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
        <translation>高靈敏度</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>高動態_16bit</translation>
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
        <translation>全域重設</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>全域重設(HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>全域重設(高速)</translation>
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
        <translation>低雜訊</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>捲簾</translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>單次自動曝光</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自動曝光設定</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>目標：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>曝光時間：</translation>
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
        <translation>解析度：</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>位元深度：</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>影格率：</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>快門：</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>參數最大值：</translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>設定曝光模式為 </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定 </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>解析度 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>為 </translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>不再顯示。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>ExtractManager</name>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>無法讀取影像 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>區域選擇</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>自動 FVB</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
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
        <translation>加速至少需要 4 列的條帶。</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>本機</translation>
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
        <translation>檔案不存在。</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>影像開啟失敗。</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>確定要關閉所有影像嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>刪除失敗。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>重新命名失敗。</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>關閉 </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部關閉</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>儲存比較</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>擷取為 HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>擷取為 TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>影像資訊</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>平場校正精靈</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>請讓背景區域保持空白，然後按一下「下一步」按鈕。</translation>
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
        <translation>相機未能及時完成平場校準，請再試一次。</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>請更換背景並按一下「確定」按鈕以完成平場校正。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>FocusUI</name>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>連續對焦</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>單次自動對焦</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>對焦位置：</translation>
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
        <translation>C 接環</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>是否儲存目前的量測結果？</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>將刪除所有量測資料！</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>影格積分/3D 降噪</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>影格數：</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>時間：</translation>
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
        <translation>影格積分</translation>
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
        <translation>影像儲存</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>記憶體不足，無法儲存影像！</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>無法寫入「%1」，擷取已停止。</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>磁碟空間不足。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>錄製失敗。設定附加錄製模式時發生錯誤。</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>錄製失敗。建立檔案時發生錯誤，影格尺寸過大。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>儲存失敗。請將總時間設定為大於曝光時間。</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>擷取完成。</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>未寫入的影格：%1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>寫入緩衝已滿，丟棄的影格：%1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>無法讀取影像 %1。</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>影片「%1」以每秒 %2 影格播放；其影格以每秒 %3 影格到達。</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>儲存沒有空間而跳過的影格：%1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>跳過了 %1 影格：儲存跟不上相機。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>只擷取所要求的 %2 影格中的 %1 影格：可用記憶體放不下更多。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>只擷取所要求的 %2 影格中的 %1 影格：儲存磁碟放不下更多。</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>「%1」中保留的影格：%2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>已刪除不完整的影片「%1」。</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>相機已中斷連線，擷取已停止。</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>已擷取的影格：%1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>磁碟空間不足，擷取已停止。</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>相機不支援儲存「%1」，擷取已停止。</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>錄製失敗。相機不支援錄製。</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>相機已中斷連線，擷取未開始。</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>無法讀取標註檔案。</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>此檔案不是有效的標註檔案（圖層數）。</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>標註檔案已損毀（圖層 %1）。</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>標註檔案已損毀（圖層 %1，圖形 %2）。</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>標註檔案已損毀：%1。</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>已略過圖層「%2」的圖形 %1：未載入類型為 %3 的量測工具。</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>輸入密碼</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>運作模式：</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>行頻：</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>曝光時間：</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>TDI 級數 P1：</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>掃描方向：</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>像素格式：</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>觸發模式：</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>類比增益：</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>數位增益：</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>設定 %1 為 %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>設定 %1 為啟用</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>設定 %1 為停用</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>已執行 %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>設定 %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>即時儲存</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>匯出至 Excel</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>匯出至 TXT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>量測資料_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>無法開啟檔案以寫入！</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>顯示網格</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>線條數</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>線條間距</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>欄</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線寬</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虛線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>點線</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>點虛線</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>雙點虛線</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線條顏色</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>記憶體已滿，若繼續進行量測、拼接或 EDF 等操作，結果可能無法儲存。</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>建議以下列方式釋放記憶體：</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. 清理縮圖；</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. 關閉第三方應用程式。</translation>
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
        <translation>位元</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>更多資訊</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>相機資訊</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>檔案版本</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>處理程序類型</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>記憶體</translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>HVFadeDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>HistogramDrawUI</name>
    <message>
        <source>Gamma:</source>
        <translation>伽瑪：</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>相機連線正在更新，請稍候。</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>新增裝置</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>移除裝置</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>擷取後轉換為 TIF</translation>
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
        <translation>HVR 設定</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>加入我的最愛</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>回到上一層</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>支援大型影像</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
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
        <translation>請選擇兩張或以上的影像。</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>影像尺寸不一致，請重新選擇相同尺寸的影像。</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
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
        <translation>無法將資料夾貼到其本身中。</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>貼上失敗。</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>刪除失敗。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>重新命名失敗。</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>新增資料夾失敗。</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>伽瑪：</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>對比：</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>飽和度：</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>銳利度：</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>閾值：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>影像拍攝</translation>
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
        <translation>HVR 設定</translation>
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
        <translation>JPG 設定</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>顏色：</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>過濾</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>請選擇檔案</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>迭代次數：</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>核心大小：</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>記憶體資源占用過高，無法進行反摺積處理！</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>正在計算</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>選擇來源影像</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>位移</translation>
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
        <translation>色彩合成</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>未勾選任何影像。請先在縮圖上勾選來源影像。</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>旋轉：</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>縮放：</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>32位元深度比例：</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>範圍：</translation>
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
        <translation>自動</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>匯出像素值</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>計數：</translation>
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
        <translation>標準差：</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>計數</translation>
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
        <translation>標準差</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>返回相機</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>無遺失影格。</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>遺失影格：</translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>影像儲存</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>記憶體不足，無法儲存影像！</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>自動亮</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>自動暗</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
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
        <translation>形態學處理</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>膨脹</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>侵蝕</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>填補孔洞</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新計數</translation>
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
        <translation>灰階</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>區域為空：請返回並在影像上繪製區域，或選擇「全部」。</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>平滑類型：</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>半徑：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>高斯模糊</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>方框濾波</translation>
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
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>背景影像：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>參考影像：</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>相減</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>處理</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>自動計數</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>此電腦上未安裝使用者手冊：
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>沒有程式能夠開啟使用者手冊：
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>調整大小</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>基準：</translation>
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
        <translation>保持長寬比</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>JPG 設定</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>語言（重新啟動應用程式後生效）</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>語言設定</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>設定將在重新啟動應用程式後生效。</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>圖層名稱：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>抱歉，此圖層名稱已被使用。</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>啟動時儲存量測</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可見</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新增圖層</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>重新命名圖層</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>抱歉，背景圖層無法刪除。</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>抱歉，目前圖層無法刪除。</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>無法儲存量測結果。</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>光源頻率</translation>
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
        <translation>設定 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>為 </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>繪圖</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>螢光強度資料_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>相機無法開始擷取：沒有即時影像。</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>連線成功。</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>連線失敗。</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>影像運算</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>相減</translation>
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
        <translation>量測流程</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>點</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>平行線</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>垂直線</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多邊形</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>半徑圓</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>三點圓</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>直徑圓</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>同心圓</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>圓弧</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>三點角</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>四點角</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>四點雙圓</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>六點雙圓</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>H 形線</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>三點線</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>多點線</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圓度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周長</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直徑</translation>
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
        <translation>距離</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>長軸</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>短軸</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>離心率</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>X 座標</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Y 座標</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>「%1」不能作為群組名稱。請使用不含「/」或「\」且不以「.」開頭的一般名稱。</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>匯出儲存設定</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>量測設定</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>匯入儲存設定</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>檔案 %1 不包含量測設定。</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>復原刪除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>組合</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>資料表</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>資料類型</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>清除量測</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>確定要刪除所有量測嗎？</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自動計數表</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分類計數</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>校準表</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>更新裝置</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>無相機</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>正在更新相機清單...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>匯出失敗。</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>影像資訊</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>遺失影格</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>測光水準：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>目標水準：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自動曝光設定</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新增範本</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>套用範本</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>範本：</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>資料類型</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>公差</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>實測值</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>量測流程</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>名稱已存在，仍要儲存嗎？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>無法儲存範本 %1。</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>確定要刪除此量測流程範本嗎？</translation>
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
        <translation>編號</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>量測流程_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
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
        <translation>通道週期：</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>通道數：</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>結束：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>圖形名稱前置詞</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>資料類型名稱前置詞</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前置詞</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>可見性：</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>裝置屬性</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>串流屬性</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>計數：%1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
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
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>目標資料設定：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>繪製目標</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>匯出報告</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新計數</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>資料類型</translation>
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
        <translation>自動計數_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>無法將報告寫入 %1。</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>在區域中未找到物件。請嘗試其他區域或分割方式（自動亮可在暗背景上找到亮物件）。</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>找到的物件全部超出資料範圍。</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>找到的物件都接觸影像邊界而被排除（包含邊界可保留它們）。</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>分割將背景辨識為一個物件。請選擇另一種自動分割：自動亮可在暗背景上找到亮物件，自動暗可在亮背景上找到暗物件。</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>顯示：</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>區域</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>分割模式</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>自動分割</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>不分割</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>包含邊界</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新計數</translation>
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
        <translation>面積</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周長</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直徑</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圓度</translation>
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
        <translation>長軸</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>短軸</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>積分</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>標準差</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>平均灰階值</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>最大灰階值</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>最小灰階值</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>函數</translation>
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
        <translation>範圍</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>加總</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>自動計數影像</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自動計數表</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>自動計數統計</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>群組：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>最多儲存 50 個群組！</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>群組名稱無效！</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>瀏覽參數路徑</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>輸入密碼：</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>確認密碼：</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>密碼提示：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>請輸入密碼！</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>兩次輸入的密碼不一致！</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>請輸入密碼提示！</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>數量：</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>疊加</translation>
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
        <translation>辨識範圍：</translation>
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
        <translation>編號</translation>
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
        <translation>計數</translation>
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
        <translation>標準差</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>訊雜比</translation>
    </message>
    <message>
        <source>_ROI</source>
        <translation>_ROI</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>影像另存新檔...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>無法將影像儲存至 %1。</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景扣除</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>請先開啟影像。</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>背景影像</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>參考影像</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>請先選擇%1。</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>無法讀取%1 %2。</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>%1 %2 (%3) 與影像 (%4) 不符。</translation>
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
        <translation>影像拼接</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>已選影像：%1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>請選擇兩張或以上的影像。</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>影像尺寸不一致，請重新選擇相同尺寸的影像。</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>無法讀取影像 %1。</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>影像的位元深度或色彩不同。請選擇同一類型的影像。</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>影像太小：每一邊至少需要 32 像素。</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>即時影像拼接正在執行。請先停止。</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>影像 %1 與先前的影像沒有重疊，無法拼接。</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>無法合成影像。</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>正在合成影像...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>平場校準：</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> 精靈</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>暗場校正：</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>影格數：</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>瀏覽參數路徑</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>BIN 檔案(*.bin);;所有檔案(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>螢光</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>工業</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>影像資訊</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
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
        <translation>單位：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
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
        <translation>靜態斜率</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>捲簾斜率</translation>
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
        <translation>下-上循環</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>行時間延遲</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>狹縫高度</translation>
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
        <translation>關閉(水冷)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>風扇 %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>曝光開始</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>讀出結束</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>全域曝光</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>觸發就緒</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>量測工具</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>量測圖層</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>尺規</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>量測資料</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>校準表</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>量測流程</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>工具屬性群組</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>線剖面</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>偽色彩</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>色彩合成</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>進階處理</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>手動分類計數</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分類計數</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>二值化</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>過濾/擷取/反相</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>主控台</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自動計數表</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>自動計數統計</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>反摺積</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>相機狀態</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>檔案儲存</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>延遲拍攝</translation>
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
        <translation>使用者參數群組</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>影片錄製</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>背景校正</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>直方圖(即時)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(即時)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>影像拼接(即時)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他設定</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>暗場/螢光成像</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>溫度控制</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>位元深度</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>觸發輸入</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>觸發輸出</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>影像處理</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>像素合併</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>輔助設定</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>捲簾快門控制</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>顯示模式</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>前處理</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>後處理</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>ROI 分析</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>相機日誌</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>全垂直合併</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>多軌</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>光子計數</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>光譜對焦</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>步進拼接</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景扣除</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>背景影像不符！</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>背景影像檔案不存在！</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>參考影像不符！</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>參考影像檔案不存在！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>繪圖屬性</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>光譜屬性</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>光譜儲存</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>像素時脈</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>位元深度</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動曝光</translation>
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
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>風扇檔位</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>自動色階</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>全域增益</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>直方圖 </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>目前通道</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>增強</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>壞點校正</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>平場校準</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>重新啟動長時間曝光</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>資料格式</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>動態範圍校正</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>黑平衡</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>影像模式</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>多相機模式</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>電源頻率模式</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>向右旋轉 90°</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>負片</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>USB 指示燈</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>時間戳記</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>黑階位移</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>自動對焦狀態</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>感測器 PGA 增益</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>自動曝光時間模式</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>累加像素合併</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>平均像素合併</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>C 接環對焦模式</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>視窗加熱</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>自動曝光狀態</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>自動白平衡狀態</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>測試影像模式</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>感測器重設</translation>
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
        <translation>像素時脈 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>像素時脈 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>自動色階檔位</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>曝光重疊模式</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>相機狀態</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>捲簾掃描模式</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>捲簾掃描行時間延遲</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>捲簾掃描狹縫高度</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>捲簾掃描方向</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>捲簾掃描方向重設</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>背光補償</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>電子透霧</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽瑪</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>過濾</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>強光抑制</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>儲存相機參數</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>載入相機參數</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>相機 ISP</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>緩衝區</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可見性</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快門</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>訊號濾波</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>自動曝光類型</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>自動白平衡類型</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>低功耗模式</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標值</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>位移</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>壞點校正等級</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>HDR K 值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>左色階</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>右色階</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>通道增益</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>色彩矩陣</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>高增益黑階</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>低增益黑階</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>光源頻率</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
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
        <translation>3D 降噪等級</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>對焦位置</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>影格編號</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>間隔時間</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>GPS 套用</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>環境溫度</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>環境濕度</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>自動溫控</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>平均灰階</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>平均灰階閾值</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>增強閾值</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>增強參數</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>最大曝光時間</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>最小曝光時間</translation>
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
        <translation>透霧參數</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>自動色階忽略百分比</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>屬性結束</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>測光水準</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>屬性</translation>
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
        <translation>字型家族</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>點數大小</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>字距調整</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>擷取時匯出</translation>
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
        <translation>計數：</translation>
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
        <translation>標準差：</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>訊雜比：</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>單一</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>多個</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>設定 ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>設定 ROI 為全幅</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>多 ROI</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>最多支援選擇 256 個 ROI！</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>所選的 ROI 互相重疊！</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>預設組：</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>手動：</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>快速 ROI</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>設定 ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>起點 X：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>起點 Y：</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>寬度：</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>區域：</translation>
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
        <translation>多邊形</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>重新計數</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>在右側影像上拖曳以繪製矩形，或按一下其兩個角點。</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>在右側影像的某個區域周圍拖曳，或按一下後沿其周圍移動再按一下。</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>專案名稱：</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>樣品名稱：</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>備註：</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>報告範本：</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>專案名稱：</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>樣品名稱：</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>使用者名稱：</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>備註：</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>影像名稱：</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>影像資訊</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>量測資料</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分類計數</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>匯出報告</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>報告_1影像</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>行時間延遲：</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>狹縫高度：</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>捲簾速度：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/列</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>讀出方向：</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>讀出方向重設：</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>顯示尺規</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>圖形</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>單位間隔</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>尺規高度</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>尺規寬度</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>尺規顏色</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>尺規字型</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>儲存至</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>至記憶體</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>至磁碟</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>每堆疊影格數：</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>記憶體緩衝：</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>擷取緩衝容量：</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>擷取緩衝狀態：</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>寫入緩衝容量：</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>寫入緩衝狀態：</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>影格</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>顯示比例尺</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>套用至全部</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例尺</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>對齊</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>靠左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>靠右</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精確度</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字字型</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>邊框顏色</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>邊框寬度</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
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
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>請選擇檔案</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>轉換為 CSV</translation>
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
        <translation>目標 DPI：</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>影像資訊</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>量測資料</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>分類計數</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>報告_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>無法列印報告。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>無法讀取報告範本 %1。</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>下列報告無法寫入：
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>無相機</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>工具屬性</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>檔案預覽</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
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
        <translation>韌體序號</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>SDK 序號</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>直方圖(即時)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>影像拼接(即時)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(即時)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>記憶體資源占用過高，無法進行影像拼接！</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>記憶體資源占用過高，無法進行 EDF！</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>請將曝光時間控制在 50ms 以內，並緩慢移動載物台！</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>記憶體使用率過高。（記憶體 &gt; 可用記憶體 或 記憶體使用率 &gt; 85%）</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>繼續進行影像拼接可能導致軟體異常結束。</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>建議：</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. 按一下「儲存」按鈕儲存拼接影像。</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. 關閉其他執行中的軟體以釋放記憶體。</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>影格 (%1 x %2) 太小，無法建立 %3 層金字塔：每邊至少需要 %4 像素。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>已有一個執行個體正在執行。是否結束該處理程序？</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>計數</translation>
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
        <translation>像素編號</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>序列位置</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>計數</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>對焦輔助</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>閾值：</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>光譜選擇</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>量測位置：</translation>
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
        <translation>寬度：</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>光譜線上方空白比例</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>光譜線屬性</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>光譜線顏色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線條樣式</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線寬</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>峰值屬性</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>峰值大小</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>峰值顏色</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>光譜對焦</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字字型</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>實線</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>虛線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>點線</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>點虛線</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>雙點虛線</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>數量：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>參考：</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>選擇開啟路徑</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>檔案：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>重疊寬度：</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>重疊資料比例：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>步進拼接</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>開啟 SPE 檔案</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>無法接合光譜：清單中的每個檔案都必須是可讀取的光譜，且每個重疊寬度都必須符合其連接的兩條光譜。</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>像素編號</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>調色盤</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>螢光</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>新增染料類型</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     顏色：</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>目前：</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選擇顏色</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>加入新染料</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>新染料：</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>拼接(即時)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>背景顏色：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>記憶體：</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>可用記憶體：</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>記憶體使用率：</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>高品質</translation>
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
        <translation>確定</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景扣除</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>背景影像：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>參考影像：</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>TIFF 檔案(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>HVR 檔案(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>選擇開啟路徑</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>製冷溫度：</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>目前：</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>風扇狀態</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>風扇狀態：</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>水冷</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>請確認水冷循環機運作正常，否則數分鐘後風扇將重新開啟，以免燒毀相機。</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定 </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>風扇狀態 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>為 </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>TEC 狀態</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>請確認是否將相機置於真空腔內</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>溫度控制</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>有起霧風險。</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>溫度警報</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>相機溫度過高，請檢查相機周圍環境並盡快關閉相機！</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>報告範本：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>匯出報告</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>批次匯出</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>影像名稱：</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>批次匯出 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>預設範本無法刪除。</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>報告_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字字型</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>文字編輯</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>縮時攝影</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>間隔時間：</translation>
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
        <translation>拍攝為影格</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>錄製為影片</translation>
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
        <translation>表單</translation>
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
        <translation>確定要關閉視窗嗎？</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>內部</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>標準(重疊)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>標準(非重疊)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全域</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>軟體觸發</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>連接埠：</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>曝光輸出模式：</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>觸發就緒</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>邊緣：</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>上升緣</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>下降緣</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>延遲：</translation>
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
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>為 </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>觸發輸出連接埠 </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>觸發輸出類型 </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>觸發輸出邊緣 </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>觸發模式：</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>抓拍</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>觸發電位選擇：</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>影格數/訊號：</translation>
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
        <translation>定時</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>邊緣：</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>下降緣</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>上升緣</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>曝光延遲：</translation>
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
        <translation>訊號濾波：</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>為 </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>觸發模式 </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>曝光模式 </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>邊緣 </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>曝光時間(優先)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>增益(優先)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>最大曝光時間：</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>範圍：[1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>最大增益：</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>測光水準：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>目標水準：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自動曝光設定</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>範圍：</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>範圍：[</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>編碼器：</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>播放速率</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>影片設定</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>全影格(無壓縮)</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>影片錄製</translation>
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
        <translation>自動停止</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>錄音</translation>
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
        <translation>相機</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>調整(即時)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>擷取</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>處理</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>自動計數</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>工具屬性</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可見</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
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
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻轉</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>影像另存新檔...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>影像裁切</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>影像資訊</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>關閉比較</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>影格</translation>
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
        <translation>計數</translation>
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
        <translation>標準差</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>訊雜比</translation>
    </message>
    <message>
        <source>save</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>自動白平衡</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>區域白平衡</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>紅：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>綠：</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>藍：</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>色溫：</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>黑平衡</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>顯示檔案目錄</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>修改 DPI</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>轉換為 CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>批次處理</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合視窗</translation>
    </message>
</context>
</TS>