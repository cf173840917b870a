<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>RAMへ: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>記録: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>ディスクへ: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>TIFに変換: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>合計時間: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>遅延: </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>破棄: </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>固定パスを使用</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>ダイアログでパスを選択</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>総フレーム数:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>合計時間:</translation>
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
        <translation>遅延時間:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>調整後の画像を保存</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>画像メタデータ</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>ライブプレビューを維持</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>取り込み中もライブプレビューを更新</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>ビット深度変換</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>9～15bitを16bitに変換</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>保存先を選択</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>ファイル名に次の文字は
使用できません:\/:*?"&lt;&gt;|</translation>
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
        <translation>種類名を入力してください。</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>この名前は既に存在します。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>色素の種類名: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>画像スティッチング</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>スティッチング</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>被写界深度拡張</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>ハイダイナミックレンジ</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>EDF品質:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>ステレオ低</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>ステレオ高</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>同じサイズで視野が重なり合う複数の画像を選択すると、貼り合わせたパノラマまたは高解像度画像を作成します。</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>同じサイズでピント位置の異なる複数の画像を選択すると、深度合成を行います。</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>同じサイズで露光の異なる複数の画像を選択すると、明部と暗部の両方の階調を持つ画像を合成します。</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>フォント色</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>対象の色</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>輪郭の幅</translation>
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
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>カウント開始</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>データテーブル</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>テスト画像:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>動作表示ランプ</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>窓ヒーター</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>テスト画像モード </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>HVRをTIFに展開</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>有効なフォルダーを選択してください</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>HVRファイルが見つかりません</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>変換中...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセル中...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>%1 を変換中 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>キャンセルしました。成功: %1、失敗: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>完了しました。成功: %1、失敗: %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>加算</translation>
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
        <translation>フォーム</translation>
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
        <translation>水平:</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>垂直:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>ビニングモード:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>拡張DR</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>拡張ダイナミックレンジが有効で
ビニングを使用する場合、画素の加算で
飽和しないよう画像のビット深度が
32ビットに拡張されます。
32ビットモードが有効です。</translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>パスワード設定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>ピクセル:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>電動レボルバー設定</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>総ピクセル</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>単位/ピクセル</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>この名前は既に存在します。別の名前を入力してください。</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>このキャリブレーションを削除しますか?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>INIファイル(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>キャリブレーション表の読み込み</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>キャリブレーション表の保存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>ファイル %1 にはキャリブレーション表が含まれていません。</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>ピクセル:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>データテーブル</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>長さ:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>この名前は既に存在します。別の名前を入力してください。</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>キャリブレーションの長さとピクセル数は0にできません。</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>適用しました。</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>色相:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>彩度:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>コントラスト:</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>ガンマ:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>シャープネス:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>透明感:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>オフセット:</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>撮影調整</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>強調画像を保存</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>ディテール強調:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>ノイズ除去:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>ネガ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>自動最小</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>範囲:</translation>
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
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>数:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>平均:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>標準偏差:</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>除外:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>対数</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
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
        <translation>日時</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>ホワイトバランスの赤チャンネルを変更</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>ホワイトバランスの緑チャンネルを変更</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>ホワイトバランスの青チャンネルを変更</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定: </translation>
    </message>
    <message>
        <source> To </source>
        <translation> → </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>設定: 自動レベル → 無効</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>設定: 自動左レベル → 有効</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>設定: 自動右レベル → 有効</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>設定: 自動レベル → 有効</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> → 補正なし</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> → フレーム取得</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> → 計算と補正</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> → 補正</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> → 無効</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> → 有効</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>フォーカス中</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>フォーカス完了</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>デフォーカス</translation>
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
        <translation>水冷循環装置が正常に動作していることを確認してください。正常でない場合、カメラの焼損を防ぐため数分後にファンが再び作動します。</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>増分:</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>カメラの種類を選択</translation>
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
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>取り込み</translation>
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
        <translation>画像を開けませんでした。</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>カメラが正常に接続されました: </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>クラス</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>クラス総数:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>総カウント:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excelにエクスポート</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>クラスカウント_</translation>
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
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>データテーブル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>このクラス名は既に存在します。</translation>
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
        <translation>カラーチャート</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>ショートカットツール</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>ステータス表示</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>アプリケーションの種類を選択:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>表示モードを選択:</translation>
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
        <translation>表示設定</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>プレビューウィンドウ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>設定はアプリケーションの再起動後に有効になります。</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>変換式:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>変換式の設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>変換式が無効です。</translation>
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
        <translation>画像が大きすぎて開けません。</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>メモリが不足しているため画像を開けません。</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>画像を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>マスクを選択</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>マスクの領域と座標を設定</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>開始X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>開始Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>透明度:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CursorUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>十字のスタイル</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>十字の長さ</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>ピックボックスの長さ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>ダーク補正ウィザード</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>カメラを遮光してフレーム数を選択し、「補正」ボタンをクリックすると「ダーク補正」が有効になります。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>汎用表示</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>物理量表示</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>ピークラベル付き2D表示</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>2D表示</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D表示</translation>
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
        <translation>ピーク数:</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>X軸の設定</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>ラベル:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>単位:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>変換式:</translation>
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
        <translation>適用</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>ピクセル番号</translation>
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
        <translation>ピクセル番号</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>名前の接頭辞</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>名前を表示</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>データ種類名を表示</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線の幅</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線の種類</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>二点鎖線</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>図形の色</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>フォント色</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>引き出し線</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>図形の名前</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>図形が選択されていません。図形の名前は編集できません。</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(ライブ)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>品質:</translation>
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
        <translation>ステレオ低</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>ステレオ高</translation>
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
        <translation>パスワードを入力してください:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>パスワードのヒント:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>パスワードが正しくありません。</translation>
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
        <translation>エリア </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>ハイダイナミック</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>高ゲイン</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>低ゲイン</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>高ゲイン_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>低ゲイン_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>高感度</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>ハイダイナミック_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>高ゲイン_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>低ゲイン_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>高ゲイン_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>グローバルリセット</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>グローバルリセット(HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>グローバルリセット(高速)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>高ゲイン</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>低ゲイン</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>低ノイズ</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>ローリング</translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>ゲインモード:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>ゲイン:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>露光モード:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE(1回)</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自動露光の設定</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>目標値:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>露光時間:</translation>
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
        <translation>解像度:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>深度:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>シャッター:</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>パラメーター最大値: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>露光モードを変更: </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定: </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>解像度 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>今後表示しない。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExtractManager</name>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>画像 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>範囲選択</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>自動FVB</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>上端:</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>下端:</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>高速化</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>高速化には4行以上の帯域が必要です。</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>PC</translation>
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
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>画像を開けませんでした。</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>すべての画像を閉じますか?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除しますか?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>削除できませんでした。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>名前を変更できませんでした。</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>閉じる </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>すべて閉じる</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>比較を保存</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>HVRに展開</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>TIFに展開</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>画像情報</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>フラットフィールドウィザード</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>背景を空の領域にしてから「次へ」ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>カメラのフラットフィールドキャリブレーションが時間内に完了しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>背景を変更し、「OK」ボタンをクリックしてフラットフィールド補正を完了してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FocusUI</name>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>連続フォーカス</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>ワンショットAF</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>フォーカス位置:</translation>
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
        <translation>Cマウント</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>現在の計測結果を保存しますか?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>すべての計測データを削除します!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>フレーム積算/3Dノイズ除去</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>フレーム数:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>時間:</translation>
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
        <translation>フレーム積算</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>3Dノイズ除去</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>画像の保存</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>画像を保存するためのメモリが不足しています。</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>「%1」に書き込めなかったため、取り込みを停止しました。</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>ディスクの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>録画に失敗しました。追記モードを設定できません。</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>録画に失敗しました。フレームサイズが大きすぎるためファイルを作成できません。</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>保存に失敗しました。合計時間を露光時間より長く設定してください。</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>取り込みが完了しました。</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>書き込まれなかったフレーム: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>書き込みバッファーが満杯のため破棄されたフレーム: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>画像 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>ビデオ「%1」は毎秒 %2 フレームで再生されます。フレームは毎秒 %3 で届きました。</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>保存に空きがなくスキップされたフレーム: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>%1 フレームをスキップしました: 保存がカメラに追いつけませんでした。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>要求された %2 フレームのうち %1 フレームのみ取得します: 空きメモリにこれ以上入りません。</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>要求された %2 フレームのうち %1 フレームのみ取得します: 保存先ディスクにこれ以上入りません。</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>「%1」に残したフレーム: %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>不完全な動画「%1」を削除しました。</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>カメラとの接続が切れたため、取り込みを停止しました。</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>取り込んだフレーム: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>ディスクの空き容量が不足したため、取り込みを停止しました。</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>このカメラは「%1」の保存に対応していないため、取り込みを停止しました。</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>録画に失敗しました。このカメラは録画に対応していません。</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>カメラとの接続が切れたため、取り込みを開始しませんでした。</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>注釈ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>有効な注釈ファイルではありません(レイヤー数)。</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>注釈ファイルが破損しています(レイヤー %1)。</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>注釈ファイルが破損しています(レイヤー %1、図形 %2)。</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>注釈ファイルが破損しています: %1。</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>レイヤー「%2」の図形 %1 をスキップしました: 種類 %3 の計測ツールが読み込まれていません。</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>パスワードの入力</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>動作モード:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>ラインレート:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>露光時間:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>TDI段数 P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>スキャン方向:</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>ピクセル形式:</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>トリガーモード:</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>アナログゲイン:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>デジタルゲイン:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>設定: %1 → %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>設定: %1 → 有効</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>設定: %1 → 無効</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>%1 を実行しました</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>設定: %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>リアルタイム保存</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excelにエクスポート</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>TXTにエクスポート</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>計測データ_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>書き込み用にファイルを開けません。</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>線の本数</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>線の間隔</translation>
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
        <translation>線の幅</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線の種類</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>二点鎖線</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>線の色</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>メモリが不足しています。このまま計測、スティッチング、EDFなどの操作を続けると、結果を保存できない場合があります。</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>次の方法でメモリを解放することをお勧めします:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. サムネイルを整理する。</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. 他のアプリケーションを閉じる。</translation>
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
        <translation>ビット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>カメラ情報</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>ファイルバージョン</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>プロセスの種類</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>メモリ</translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HVFadeDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HistogramDrawUI</name>
    <message>
        <source>Gamma:</source>
        <translation>ガンマ:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>カメラ接続を更新しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>デバイスの追加</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>デバイスの削除</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>取り込み後にTIFに変換</translation>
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
        <translation>HVR設定</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>上のフォルダーへ</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>大きな画像に対応</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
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
        <translation>2枚以上の画像を選択してください。</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>画像サイズが一致しません。同じサイズの画像を選択し直してください。</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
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
        <translation>フォルダーをそれ自体に貼り付けることはできません。</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>貼り付けできませんでした。</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除しますか?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>削除できませんでした。</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>新しいフォルダーを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>ガンマ:</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>コントラスト:</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>彩度:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>シャープネス:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>しきい値:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>画像キャプチャ</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>HVR設定</translation>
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
        <translation>JPG設定</translation>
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
        <translation>撮影</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>色: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>抽出</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>ファイルを選択してください</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>反復回数:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>カーネルサイズ:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>メモリが不足しているため、デコンボリューションを実行できません。</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>計算中</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>元画像を選択</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>合成</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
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
        <translation>カラー合成</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>チェックされた画像がありません。先にサムネイルで元画像にチェックを付けてください。</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>回転:</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>32bit深度スケール:</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>値:</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>サイズ:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>範囲:</translation>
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
        <translation>適用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>ピクセル値をエクスポート</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>数:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>平均:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>標準偏差:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均値</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>ピクセル値</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>カメラに戻る</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>フレーム欠落はありません。</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>欠落フレーム: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>画像の保存</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>画像を保存するためのメモリが不足しています。</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>セグメンテーション</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>自動(明)</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>自動(暗)</translation>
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
        <translation>モルフォロジー処理</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>膨張</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>収縮</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>穴埋め</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>カウントをやり直す</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>領域が空です。戻って画像上に描くか、「すべて」を選択してください。</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>平滑化の種類:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>半径: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>ガウスぼかし</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>ボックスフィルター</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>メディアンフィルター</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>背景画像:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>参照画像:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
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
        <translation>処理</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>自動カウント</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>ユーザーマニュアルはこのコンピューターにインストールされていません：
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>ユーザーマニュアルを開けるプログラムがありません：
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>基準:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>水平(H):</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>垂直(V):</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>縦横比を維持</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>JPG設定</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>言語(アプリケーションの再起動後に有効)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>設定はアプリケーションの再起動後に有効になります。</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>レイヤー名: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>このレイヤー名は既に使用されています。</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>開始時に計測を保存</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>新規レイヤー</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>レイヤー名の変更</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>背景レイヤーは削除できません。</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>現在のレイヤーは削除できません。</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>計測結果を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>電源周波数</translation>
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
        <translation>設定: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>プロット</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>蛍光強度データ_</translation>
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
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>カメラが取り込みを開始できませんでした。ライブ画像はありません。</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>接続しました。</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>画像演算</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>計測フロー</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>平行線</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>垂線</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>円(半径)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>円(3点)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>円(直径)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>円弧</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>角度(3点)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>角度(4点)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>2円(4点)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>2円(6点)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>H形線</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>線(3点)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>多点線</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>真円度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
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
        <translation>傾き</translation>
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
        <translation>X座標</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Y座標</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全リセット</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>「%1」はグループ名に使用できません。「/」や「\」を含まず、「.」で始まらない名前を使用してください。</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>保存設定のエクスポート</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>計測設定</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>保存設定のインポート</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>ファイル %1 には計測設定が含まれていません。</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>削除の取り消し</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>データテーブル</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>データ種類</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>計測をクリア</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>すべての計測を削除しますか?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自動カウント表</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>クラスカウント</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>キャリブレーション表</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>デバイスを更新</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>カメラ一覧を更新中...</translation>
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
        <translation>エクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>欠落フレーム</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>測光レベル:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>目標レベル:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自動露光の設定</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新規テンプレート</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>名前: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>テンプレートを適用</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>テンプレート:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>データ種類</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>実測値</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>計測フロー</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>この名前は既に存在します。保存しますか?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>テンプレート %1 を保存できませんでした。</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>この計測フローテンプレートを削除しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% 合格。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>計測フロー_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>チャンネル周期:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>トラック数:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>図形名の接頭辞</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>データ種類名の接頭辞</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭辞</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>表示レベル:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>デバイスのプロパティ</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>ストリームのプロパティ</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>カウンター: %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>対象データ設定:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>対象を描画</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>レポートのエクスポート</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>カウントをやり直す</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>データ種類</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>自動カウント_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>レポートを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>領域内にオブジェクトが見つかりませんでした。別の領域またはセグメンテーションを試してください(自動(明)は暗い背景上の明るいオブジェクトを検出します)。</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>見つかったオブジェクトはすべてデータ範囲外です。</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>見つかったオブジェクトはすべて画像の端に接しているため除外されます(境界を含めるで残せます)。</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>セグメンテーションが背景をオブジェクトとして検出しました。もう一方の自動セグメンテーションを選んでください:自動(明)は暗い背景上の明るいオブジェクトを、自動(暗)は明るい背景上の暗いオブジェクトを検出します。</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>表示:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>領域</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>分離モード</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>自動分離</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>分離なし</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>境界を含める</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>カウントをやり直す</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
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
        <translation>半径</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>真円度</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>中心X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>中心Y</translation>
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
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>平均輝度値</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>最大輝度値</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>最小輝度値</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>関数</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均値</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>個数</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>自動カウント画像</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自動カウント表</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>自動カウント統計</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>グループ:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全リセット</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>保存できるグループは50個までです。</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>グループ名が無効です。</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>パラメーターの保存先を選択</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>パスワードのヒント:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>パスワードのヒントを入力してください。</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>数:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>積算</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>エネルギー:</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>認識範囲:</translation>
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
        <translation>No.</translation>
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
        <translation>カウント</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均値</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SN比</translation>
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
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>名前を付けて画像を保存...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>画像を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景減算</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>先に画像を開いてください。</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>参照画像</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>先に%1を選択してください。</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>%1 %2 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>%1 %2 (%3) は画像 (%4) と一致しません。</translation>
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
        <translation>画像スティッチング</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>選択した画像: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>2枚以上の画像を選択してください。</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>画像サイズが一致しません。同じサイズの画像を選択し直してください。</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>画像 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>画像のビット深度またはカラーが異なります。同じ種類の画像を選択してください。</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>画像が小さすぎます。各辺に 32 ピクセル以上が必要です。</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>ライブの画像スティッチングを実行中です。先に停止してください。</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>画像 %1 は前の画像と重なる部分がないため、結合できません。</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>画像を合成できませんでした。</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>画像を合成しています...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>DPC :</source>
        <translation>DPC:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>3D Noise :</source>
        <translation>3Dノイズ:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>フラットフィールド補正:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> ウィザード</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>ダーク補正:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>フレーム数:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>パラメーターの保存先を選択</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>BINファイル(*.bin);;すべてのファイル(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>蛍光</translation>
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
        <translation>画像情報</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>単位: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>水平スロープ</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>垂直スロープ</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>静的スロープ</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>ローリングスロープ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>下-上サイクル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>ライン時間遅延</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>スリット高さ</translation>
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
        <translation>オフ(水冷)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>ファン %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>露光開始</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>読み出し終了</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>グローバル露光</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>トリガー待機</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>計測ツール</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>計測レイヤー</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>ルーラー</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>計測データ</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>キャリブレーション表</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>計測フロー</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>ツールプロパティグループ</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>ラインプロファイル</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>疑似カラー</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>カラー合成</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>高度な処理</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>手動クラスカウント</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>クラスカウント</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>2値化</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>フィルター/抽出/色反転</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑化</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>自動カウント表</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>自動カウント統計</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>デコンボリューション</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>カメラの状態</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>ファイル保存</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>遅延撮影</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>露光制御</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>GenICam制御</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>ユーザーパラメーターグループ</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>動画記録</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>背景補正</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>ヒストグラム(ライブ)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(ライブ)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>画像スティッチング(ライブ)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>その他の設定</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>暗視野/蛍光観察</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>温度制御</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>トリガー入力</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>トリガー出力</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>画像処理</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>ビニング</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>補助設定</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>ローリングシャッター制御</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>前処理</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>後処理</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>ROI解析</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>カメラログ</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>フル垂直ビニング</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>マルチトラック</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>フォトンカウンティング</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>分光フォーカス</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>ステップ＆グルー</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景減算</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>背景画像が一致しません。</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>背景画像ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>参照画像が一致しません。</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>参照画像ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>描画プロパティ</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>スペクトルのプロパティ</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>スペクトルの保存</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>ピクセルクロック</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露光</translation>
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
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>ファン速度</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>自動レベル</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>グローバルゲイン</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>ヒストグラム </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>現在のチャンネル</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>画質強調</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>欠陥画素補正</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>フラットフィールド補正</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>長時間露光の再開始</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>データ形式</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>ダイナミックレンジ補正</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>ブラックバランス</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>画像モード</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>複数カメラモード</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>電源周波数モード</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>右に90°回転</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>ネガ</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>USB LED</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>タイムスタンプ</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>黒レベルオフセット</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>オートフォーカスの状態</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>センサーのPGAゲイン</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>自動露光時間モード</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>加算ビニング</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>平均ビニング</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>Cマウントフォーカスモード</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>窓ヒーター</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>自動露光の状態</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>オートホワイトバランスの状態</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>テスト画像モード</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>センサーリセット</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>PGA高ゲイン</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>PGA低ゲイン</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>ピクセルクロック1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>ピクセルクロック2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>自動レベルの段階</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>露光オーバーラップモード</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>カメラの状態</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>ローリングスキャンモード</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>ローリングスキャンのライン時間遅延</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>ローリングスキャンのスリット高さ</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>ローリングスキャン方向</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>ローリングスキャン方向リセット</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>逆光補正</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>電子式霧除去</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>強い光の抑制</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>カメラパラメーターの保存</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>カメラパラメーターの読み込み</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>カメラISP</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>バッファー</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>表示レベル</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>シャッター</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>信号フィルター</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>自動露光の種類</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>オートホワイトバランスの種類</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>低消費電力モード</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露光時間</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標値</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>欠陥画素補正レベル</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>HDRのK値</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>左レベル</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>右レベル</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>チャンネルゲイン</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>カラーマトリックス</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>高ゲイン時の黒レベル</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>低ゲイン時の黒レベル</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>透明感</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>3Dノイズ除去レベル</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>フォーカス位置</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>フレーム番号</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>GPSの使用</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>周囲湿度</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>自動温度制御</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>平均グレー値</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>平均グレーのしきい値</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>画質強調のしきい値</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>画質強調のパラメーター</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>最大露光時間</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>最小露光時間</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>最大ゲイン</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>最小ゲイン</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>霧除去のパラメーター</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>自動レベルの除外率</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>プロパティの終わり</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>測光レベル</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>カーニング</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>アルファ</translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>取り込み中にエクスポート</translation>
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
        <translation>数:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>平均:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>標準偏差:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>SN比:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>フルサイズ</translation>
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
        <translation>単一</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>複数</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>ROIを設定: </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>ROIをフルサイズに設定</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>マルチROI</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>選択できるROIは256個までです。</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>選択したROIが重なっています。</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>手動:</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>クイックROI</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>ROI設定</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>開始X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>開始Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>フルサイズ</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>領域:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>カウントをやり直す</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>右側の画像上をドラッグして矩形を描くか、その2つの角をクリックしてください。</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>右側の画像の領域を囲むようにドラッグするか、クリックして周囲を移動し、もう一度クリックしてください。</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>プロジェクト名:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>サンプル名:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>メモ:</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>レポートテンプレート:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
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
        <translation>プロジェクト名:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>サンプル名:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>画像名:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>計測データ</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>クラスカウント</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>レポートのエクスポート</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>レポート_1画像</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>ライン時間遅延:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>スリット高さ:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>ローリング速度:</translation>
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
        <translation>読み出し方向:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>読み出し方向リセット:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>ルーラーを表示</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>目盛間隔</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>ルーラーの高さ</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>ルーラーの幅</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>ルーラーの色</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>ルーラーのフォント</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>RAMへ</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>ディスクへ</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>スタックあたりのフレーム数:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>RAMバッファー:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>取り込みバッファー容量:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>取り込みバッファー状態:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>書き込みバッファー容量:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>書き込みバッファー状態:</translation>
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
        <translation>枚</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>スケールバーを表示</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>すべてに適用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケールバー</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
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
        <translation>配置</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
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
        <translation>文字色</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字フォント</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>枠線の色</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>枠線の幅</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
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
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>ファイルを選択してください</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>CSVに変換</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>DPIの変更</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>目標DPI:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>計測データ</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>クラスカウント</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>レポート_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>レポートを印刷できませんでした。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>レポートテンプレート %1 を読み込めません。</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>次のレポートを書き込めませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>ツール属性</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>ファイルプレビュー</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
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
        <translation>ファームウェアシリアル番号</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>SDKシリアル番号</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>ヒストグラム(ライブ)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>画像スティッチング(ライブ)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(ライブ)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>メモリが不足しているため、画像スティッチングを実行できません。</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>メモリが不足しているため、EDFを実行できません。</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>露光時間を50ms以内にし、ステージをゆっくり動かしてください。</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>メモリ使用量が高すぎます。(使用メモリ &gt; 空きメモリ、またはメモリ使用率 &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>このまま画像スティッチングを続けると、ソフトウェアが異常終了する可能性があります。</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>推奨:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1.「保存」ボタンをクリックして、スティッチング画像を保存する。</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. 実行中の他のソフトウェアを閉じてメモリを解放する。</translation>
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
        <translation>フレーム (%1 x %2) は %3 段のピラミッドには小さすぎます。各辺に %4 ピクセル以上必要です。</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>既にインスタンスが実行中です。そのプロセスを終了しますか?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>位置: </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>値: </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>ピクセル番号</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>系列位置</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>カウント</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>フォーカス補助</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>しきい値:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>スペクトル選択</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>測定位置:</translation>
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
        <translation>幅:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>スペクトル線上部の余白の割合</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>スペクトル線のプロパティ</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>スペクトル線の色</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>線の種類</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線の幅</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>ピークのプロパティ</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>ピークのサイズ</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>ピークの色</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>分光フォーカス</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字フォント</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>ピクセル値</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>予約</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>数:</translation>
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
        <translation>背景減算</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>参照:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>開く場所を選択</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>重なり幅:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>重なりデータ比率:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>ステップ＆グルー</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>SPEファイルを開く</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>スペクトルを連結できませんでした。一覧のファイルがすべて読み取り可能なスペクトルであり、各重なり幅が連結する両方のスペクトルに収まる必要があります。</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>ピクセル番号</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>蛍光</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>新しい色素の種類を追加</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     色:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>現在:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>新しい色素に追加</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>新しい色素:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>スティッチング(ライブ)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>メモリ:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>空きメモリ:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>メモリ使用率:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>背景減算</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>背景画像: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>参照画像:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>TIFFファイル(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>HVRファイル(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>開く場所を選択</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>冷却温度:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>現在:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>ファンの状態</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>ファンの状態:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>水冷</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>水冷循環装置が正常に動作していることを確認してください。正常でない場合、カメラの焼損を防ぐため数分後にファンが再び作動します。</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定: </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>ファンの状態 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>TECの状態</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>カメラを真空チャンバー内に設置するか確認してください</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>温度制御</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>結露のおそれがあります。</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>温度アラーム</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>カメラの温度が高すぎます。カメラ周辺の環境を確認し、できるだけ早くカメラの電源を切ってください。</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>レポートテンプレート:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>レポートのエクスポート</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>一括エクスポート</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>画像名:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>一括エクスポート </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>既定のテンプレートは削除できません。</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>レポート_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>ファイル %1 に書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>文字フォント</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>テキストの編集</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>タイムラプス撮影</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>間隔:</translation>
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
        <translation>フレームとして撮影</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>動画として記録</translation>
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
        <translation>フォーム</translation>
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
        <translation>ウィンドウを閉じますか?</translation>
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
        <translation>標準(オーバーラップ)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>標準(非オーバーラップ)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>共通</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>ソフトウェアトリガー</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>露光出力モード:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>トリガー待機</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>エッジ:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>立ち上がり</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>立ち下がり</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>遅延:</translation>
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
        <translation>幅:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>トリガー出力ポート </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>トリガー出力種類 </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>トリガー出力エッジ </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>トリガーモード:</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>トリガーレベル:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>フレーム数/信号:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>露光:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>時間指定</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>エッジ:</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>立ち下がり</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>立ち上がり</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>露光遅延:</translation>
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
        <translation>信号フィルター:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>設定: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>トリガーモード </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>露光モード </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>エッジ </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>露光時間優先</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>ゲイン優先</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>最大露光時間:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>範囲: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>最大ゲイン:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>測光レベル:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>目標レベル:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>自動露光の設定</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>範囲:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>範囲: [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>エンコーダー:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>再生レート</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>動画設定</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>フルフレーム(非圧縮)</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>動画記録</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>形式:</translation>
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
        <translation>録画</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>音声録音</translation>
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
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>調整(ライブ)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>自動カウント</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>ツール属性</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>フィット</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>黒背景</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>名前を付けて画像を保存...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>画像の切り抜き</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>比較を閉じる</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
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
        <translation>カウント</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均値</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>標準偏差</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SN比</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>エリアホワイトバランス</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>赤:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>緑:</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>青:</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>色温度:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>ブラックバランス</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>ファイルフォルダーを表示</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>DPIの変更</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>CSVに変換</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>一括処理</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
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
        <translation>フィット</translation>
    </message>
</context>
</TS>