<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?&quot;&lt;&gt;|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length or pixels of calibration can&apos;t be zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CursorUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the &quot;Correct&quot; button to enable &quot;Dark Field Correction&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can&apos;t be edited.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>μs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FVB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusUI</name>
    <message>
        <source>Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22.8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-2.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-Mount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;; the capture has stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic %1 of layer &quot;%2&quot; skipped: no measuring tool of type %3 is loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open file for writting!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HVFadeDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistogramDrawUI</name>
    <message>
        <source>Gamma:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAGEDRASTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morphological Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry. The background layer can&apos;t be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry. The current layer can&apos;t be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50HZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a group name. Please use a plain name without &quot;/&quot; or &quot;\&quot; that does not begin with &quot;.&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureStore</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPC :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Noise :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Industry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>320</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Click the &apos;Save&apos; button to save the stitched image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value : </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumInfoItem</name>
    <message>
        <source>Width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringEditDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>℃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture as Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CC1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>μs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>μs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Filter :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MPEG-4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoRecordUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WMA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SNR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
