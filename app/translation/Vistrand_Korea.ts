<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>자세한 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>RAM으로: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>녹화: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>디스크로: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>TIF로 변환: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>총 시간: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>지연: </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>폐기: </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>고정 경로 사용</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>대화 상자에서 경로 선택</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>경로:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>총 프레임:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>총 시간:</translation>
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
        <translation>지연 시간:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>조정된 이미지 저장</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>이미지 메타데이터</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>라이브 미리 보기 유지</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>획득 중에도 라이브 미리 보기 갱신</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>비트 심도 변환</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>9~15비트를 16비트로 변환</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>캡처 경로 선택</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>파일 이름에는 다음 문자를
사용할 수 없습니다:\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>유형 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>이미 있는 이름입니다.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>염료 유형 이름: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>이미지 스티칭</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>스티칭</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>피사계 심도 확장</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>하이 다이내믹 레인지</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>EDF 품질:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>스테레오 낮음</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>스테레오 높음</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>시야가 서로 겹치는 같은 크기의 이미지를 여러 장 선택하면 이어 붙인 파노라마나 고해상도 이미지를 만듭니다.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>초점 위치를 달리하여 촬영한 같은 크기의 이미지를 여러 장 선택하면 포커스 스태킹을 합니다.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>노출을 달리하여 촬영한 같은 크기의 이미지를 여러 장 선택하면 밝은 부분과 어두운 부분의 디테일을 모두 살린 이미지를 재구성합니다.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>대상 색</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>윤곽선 두께</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀도</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>계수 시작</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>데이터 표</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>테스트 이미지:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>작동 표시등</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>창 히터</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>테스트 이미지 모드 </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>일괄 처리</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>HVR을 TIF로 추출</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>디렉터리:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>디렉터리를 선택하십시오</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>올바른 디렉터리를 선택하십시오</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>HVR 파일이 없습니다</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>변환 중...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>취소 중...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>%1 변환 중 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>취소되었습니다. 성공: %1, 실패: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>완료되었습니다. 성공: %1, 실패: %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>수평:</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>수직:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>비닝 모드:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>확장 DR</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>확장 다이내믹 레인지를 켜고 비닝을
사용하면 픽셀 합산에 여유를 두기 위해
이미지의 비트 심도가 32비트로
확장됩니다.
32비트 모드가 켜져 있습니다. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>암호 설정</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>픽셀:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>전동 리볼버 설정</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>총 픽셀</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>단위/픽셀</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>캘리브레이션</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>이미 있는 이름입니다. 다른 이름을 입력하십시오!</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>캘리브레이션을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>INI 파일(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>캘리브레이션 표 불러오기</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>캘리브레이션 표 저장</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>%1 파일에 캘리브레이션 표가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>캘리브레이션</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>픽셀:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>데이터 표</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>길이:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>이미 있는 이름입니다. 다른 이름을 입력하십시오!</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>캘리브레이션의 길이나 픽셀 수는 0일 수 없습니다.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>적용되었습니다!</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>감마:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>선명도:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>오프셋:</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>촬영 조정</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>향상된 이미지 저장</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>디테일 향상:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>노이즈 제거:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>네거티브</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>자동 최소</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>자동 최대</translation>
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
        <translation>기본값</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>개수:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>최소:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>최대:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>평균:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>표준편차:</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>무시:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>화이트 밸런스 빨강 채널 변경</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>화이트 밸런스 초록 채널 변경</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>화이트 밸런스 파랑 채널 변경</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>설정: </translation>
    </message>
    <message>
        <source> To </source>
        <translation> → </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>설정: 자동 레벨 → 사용 안 함</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>설정: 자동 왼쪽 레벨 → 사용</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>설정: 자동 오른쪽 레벨 → 사용</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>설정: 자동 레벨 → 사용</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> → 보정 안 함</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> → 프레임 획득</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> → 계산 및 보정</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> → 보정</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> → 사용 안 함</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> → 사용</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>초점 맞추는 중</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>초점 맞춤 완료</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>초점 벗어남</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>수랭</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>수랭 순환기가 정상적으로 작동하는지 확인하십시오. 그렇지 않으면 카메라 손상을 막기 위해 몇 분 후 팬이 다시 켜집니다.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>최소:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>최대:</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>증분:</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>카메라 유형 선택</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>획득</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>이미지를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>카메라가 연결되었습니다. 환영합니다: </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>라이브</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>클래스</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>총 클래스:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>총 개수:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel로 내보내기</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>클래스계수_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>데이터 표</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>이미 있는 클래스 이름입니다.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>좌표축(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>곡선(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>색상 카드</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>바로 가기 도구</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>상태 모듈</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>응용 프로그램 유형 선택:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>물리</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>표시 모드 선택:</translation>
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
        <translation>표시 설정</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>미리 보기 창</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>설정은 응용 프로그램을 다시 시작한 후에 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>변환식:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>변환식 설정</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>변환식이 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>이미지가 너무 커서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>메모리가 부족하여 이미지를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>이미지를 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>마스크 선택</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>마스크 영역 및 좌표 설정</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>시작 X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>시작 Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>CursorUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>커서</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>십자 스타일</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>십자 길이</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>선택 상자 길이</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>다크 보정 마법사</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>카메라를 차광한 상태에서 프레임 수를 선택한 다음 "보정" 버튼을 클릭하여 "다크 보정"을 켜십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>일반 보기</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>물리 보기</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>피크 레이블 2D 보기</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>2D 보기</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D 보기</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>피크 수:</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>X축 설정</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>레이블:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>변환식:</translation>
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
        <translation>적용</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>픽셀 번호</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>파장</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>픽셀 번호</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>파장</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>모두에 적용</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>이름 접두사</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>이름 표시</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>데이터 유형 이름 표시</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>선 스타일</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>일점쇄선</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>이점쇄선</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>도형 색</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>글꼴 색</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>지시선</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>도형 이름</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>선택한 도형이 없습니다. 도형 이름을 편집할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(라이브)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>스테레오 낮음</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>스테레오 높음</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>암호 힌트:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>영역 </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>하이 다이내믹</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>고게인</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>저게인</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>고게인_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>저게인_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>고감도</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>하이 다이내믹_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>고게인_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>저게인_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>고게인_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>고속</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>글로벌 리셋</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>글로벌 리셋(HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>글로벌 리셋(고속)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>고게인</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>저게인</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>저노이즈</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>롤링</translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>게인 모드:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>게인:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>노출 모드:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE 1회</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>자동 노출 설정</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>목표:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>노출 시간:</translation>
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
        <translation>해상도:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>비트 심도:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>프레임 속도:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>셔터:</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>매개변수 최댓값: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>노출 모드 설정: </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>설정: </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>해상도 </translation>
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
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>다시 표시하지 않음.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ExtractManager</name>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>이미지 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>자동 FVB</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>위:</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>아래:</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>고속화</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>고속화하려면 4행 이상의 밴드가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>내 PC</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>이미지를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>모든 이미지를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>이름을 바꾸지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>닫기 </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>모두 닫기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>비교 저장</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>HVR로 추출</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>TIF로 추출</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>이미지 정보</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>플랫 필드 마법사</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>배경 영역을 비운 다음 "다음" 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>카메라가 제시간에 플랫 필드 캘리브레이션을 마치지 못했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>배경을 바꾸고 "확인" 버튼을 클릭하여 플랫 필드 보정을 마치십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>FocusUI</name>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>연속 초점</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>원샷 AF</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>초점 위치:</translation>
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
        <translation>C 마운트</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>현재 측정값을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>모든 측정 데이터를 삭제합니다!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>프레임 적분/3D 노이즈 제거</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>프레임:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>시간:</translation>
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
        <translation>프레임 적분</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>3D 노이즈 제거</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>이미지를 저장할 메모리가 부족합니다!</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>"%1"에 쓰지 못하여 캡처를 중지했습니다.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>디스크 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>녹화 실패. 추가 녹화 모드를 설정하지 못했습니다.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>녹화 실패. 프레임 크기가 너무 커서 파일을 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>저장하지 못했습니다. 총 시간을 노출 시간보다 길게 설정하십시오.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>획득을 마쳤습니다.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>기록되지 않은 프레임: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>쓰기 버퍼가 가득 차서 폐기된 프레임: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>이미지 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>비디오 "%1"은(는) 초당 %2 프레임으로 재생됩니다. 프레임은 초당 %3 으로 들어왔습니다.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>저장 공간이 없어 건너뛴 프레임: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>%1 프레임을 건너뛰었습니다: 저장이 카메라를 따라가지 못했습니다.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>요청한 %2 프레임 중 %1 프레임만 촬영합니다: 여유 메모리에 더 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>요청한 %2 프레임 중 %1 프레임만 촬영합니다: 저장 디스크에 더 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>"%1"에 남긴 프레임: %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>불완전한 동영상 "%1"을(를) 삭제했습니다.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>카메라 연결이 끊어져 캡처를 중지했습니다.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>캡처한 프레임: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>디스크 공간이 부족하여 캡처를 중지했습니다.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>이 카메라는 "%1" 저장을 지원하지 않아 캡처를 중지했습니다.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>녹화 실패. 이 카메라는 녹화를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>카메라 연결이 끊어져 캡처를 시작하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>주석 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>올바른 주석 파일이 아닙니다(레이어 수).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>주석 파일이 손상되었습니다(레이어 %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>주석 파일이 손상되었습니다(레이어 %1, 도형 %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>주석 파일이 손상되었습니다: %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>레이어 "%2"의 도형 %1을(를) 건너뛰었습니다: 유형 %3의 측정 도구가 로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>암호 입력</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>작동 모드:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>라인 속도:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>노출 시간:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>TDI 단수 P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>스캔 방향:</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>픽셀 형식:</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>트리거 모드:</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>아날로그 게인:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>디지털 게인:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>설정: %1 → %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>설정: %1 → 사용</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>설정: %1 → 사용 안 함</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>%1 실행 완료</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>설정: %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>실시간 저장</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel로 내보내기</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>TXT로 내보내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>측정데이터_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>쓰기용으로 파일을 열 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>선 개수</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>선 간격</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>선 스타일</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>일점쇄선</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>이점쇄선</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>RAM이 가득 찼습니다. 측정, 스티칭, EDF 같은 작업을 계속하면 결과가 저장되지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>RAM을 확보하려면 다음 방법을 권장합니다:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. 썸네일을 정리합니다.</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. 다른 응용 프로그램을 닫습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation>비트</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>자세한 정보</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>카메라 정보</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>파일 버전</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>프로세스 유형</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>운영 체제</translation>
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
        <translation>RAM</translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>HVFadeDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>HistogramDrawUI</name>
    <message>
        <source>Gamma:</source>
        <translation>감마:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>카메라 연결을 갱신하는 중입니다. 잠시 기다리십시오.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>장치 추가</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>장치 제거</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>획득 후 TIF로 변환</translation>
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
        <translation>HVR 설정</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>대용량 이미지 지원</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>이미지를 두 장 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>이미지 크기가 일치하지 않습니다. 같은 크기의 이미지를 다시 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>폴더를 자기 자신 안에 붙여 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>붙여 넣지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>이름을 바꾸지 못했습니다.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>새 폴더를 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>감마:</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>선명도:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>이미지 캡처</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>HVR 설정</translation>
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
        <translation>JPG 설정</translation>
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
        <translation>캡처</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>색상: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>추출</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>반전</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>파일을 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>반복 횟수:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>커널 크기:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>메모리가 부족하여 디컨볼루션을 처리할 수 없습니다!</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>계산 중</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>원본 이미지 선택</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>합성</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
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
        <translation>색상 합성</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>선택된 이미지가 없습니다. 먼저 축소판에서 원본 이미지를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>회전:</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>확대/축소:</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>32비트 심도 배율:</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>값:</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>크기:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>범위:</translation>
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
        <translation>자동</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>픽셀 값 내보내기</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>개수:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>최소:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>최대:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>평균:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>표준편차:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>카운트</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>표준편차</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>픽셀 값</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>카메라로 돌아가기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>손실된 프레임이 없습니다.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>손실된 프레임: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>이미지를 저장할 메모리가 부족합니다!</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>자동 밝음</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>자동 어두움</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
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
        <translation>형태학적 처리</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>팽창</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>침식</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>구멍 채우기</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>계수 다시 시작</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>영역이 비어 있습니다. 뒤로 가서 이미지에 그리거나 모두를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>평활화 유형:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>반경: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>가우시안 블러</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>박스 필터</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>미디언 블러</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>배경 이미지:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>참조 이미지:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>처리</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>자동 계수</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>사용자 설명서가 이 컴퓨터에 설치되어 있지 않습니다:
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>사용자 설명서를 열 수 있는 프로그램이 없습니다:
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>기준:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>백분율</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>수평(H):</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>수직(V):</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>가로세로 비율 유지</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>JPG 설정</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>언어(응용 프로그램을 다시 시작한 후 적용)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>설정은 응용 프로그램을 다시 시작한 후에 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>레이어 이름: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>레이어</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>이미 사용 중인 레이어 이름입니다.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>시작 시 측정 저장</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>새 레이어</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>레이어 이름 바꾸기</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>배경 레이어는 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>현재 레이어는 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>저장되었습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>측정값을 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>전원 주파수</translation>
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
        <translation>설정: </translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>플롯</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>형광강도데이터_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>카메라가 캡처를 시작하지 못했습니다. 라이브 이미지가 없습니다.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>연결되었습니다.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>연결하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>이미지 연산</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>나누기</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>측정 흐름</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>캘리브레이션</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>평행선</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>수선</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>폴리라인</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>다각형</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>반경 원</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>3점 원</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>지름 원</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>동심원</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>원호</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>3점 각도</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>4점 각도</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>4점 이중 원</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>6점 이중 원</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>H자 선</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>3점 선</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>다점 선</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>진원도</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>둘레</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>지름</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>기울기</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>장축</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>단축</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>이심률</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>X 좌표</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Y 좌표</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>"%1"은(는) 그룹 이름으로 사용할 수 없습니다. "/"나 "\"가 없고 "."으로 시작하지 않는 일반 이름을 사용하십시오.</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>저장 설정 내보내기</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>측정설정</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>저장 설정 가져오기</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>%1 파일에 측정 설정이 없습니다.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>삭제 취소</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>결합</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>데이터 표</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>데이터 유형</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>측정 지우기</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>모든 측정을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>자동 계수 표</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>클래스 계수</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>캘리브레이션 표</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>장치 갱신</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>카메라 없음</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>카메라 목록을 갱신하는 중...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>내보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>손실된 프레임</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>측광 레벨:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>목표 레벨:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>자동 노출 설정</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>새 템플릿</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>이름: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>템플릿 적용</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>템플릿:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>데이터형</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>실측값</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>합격</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>측정 흐름</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>이미 있는 이름입니다. 그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>%1 템플릿을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>측정 흐름 템플릿을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% 합격.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>측정흐름_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>채널 주기:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>트랙 수:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>도형 이름 접두사</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>데이터 유형 이름 접두사</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>표시 수준:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>장치 속성</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>스트림 속성</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>카운터: %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>대상 데이터 설정:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>대상 그리기</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>보고서 내보내기</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>계수 다시 시작</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>데이터 유형</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>자동계수_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>%1에 보고서를 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>영역에서 개체를 찾지 못했습니다. 다른 영역이나 분할을 시도하십시오(자동 밝음은 어두운 배경의 밝은 개체를 찾습니다).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>찾은 개체가 모두 데이터 범위를 벗어납니다.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>찾은 개체가 모두 이미지 경계에 닿아 제외됩니다(경계 포함을 선택하면 유지됩니다).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>분할이 배경을 개체로 인식했습니다. 다른 자동 분할을 선택하십시오. 자동 밝음은 어두운 배경의 밝은 개체를, 자동 어두움은 밝은 배경의 어두운 개체를 찾습니다.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>표시:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>윤곽선</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>분리 모드</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>자동 분리</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>분리 안 함</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>병합</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>경계 포함</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>계수 다시 시작</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>둘레</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>지름</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>진원도</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>중심 X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>중심 Y</translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation>장축</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>단축</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>적분</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>표준편차</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>평균 회색값</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>최대 회색값</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>최소 회색값</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>함수</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>자동 계수 이미지</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>자동 계수 표</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>자동 계수 통계</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>모두 초기화</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>그룹은 최대 50개까지 저장할 수 있습니다!</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>그룹 이름이 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>매개변수 경로 찾아보기</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>암호 입력:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>암호 확인:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>암호 힌트:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>암호를 입력하십시오!</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>암호가 일치하지 않습니다!</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>암호 힌트를 입력하십시오!</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>수:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>누적</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>에너지:</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>인식 범위:</translation>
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
        <translation>번호</translation>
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
        <translation>카운트</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>표준편차</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>_ROI</source>
        <translation>_ROI</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>다른 이름으로 이미지 저장...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>%1에 이미지를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>배경 빼기</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>먼저 이미지를 여십시오.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>참조 이미지</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>먼저 %1을(를) 선택하십시오.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>%1 %2을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>%1 %2 (%3)이(가) 이미지 (%4)와 맞지 않습니다.</translation>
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
        <translation>이미지 스티칭</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>선택한 이미지: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>이미지를 두 장 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>이미지 크기가 일치하지 않습니다. 같은 크기의 이미지를 다시 선택하십시오.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>이미지 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>이미지의 비트 심도 또는 색상이 다릅니다. 같은 종류의 이미지를 선택하십시오.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>이미지가 너무 작습니다. 각 변은 32픽셀 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>라이브 이미지 스티칭이 실행 중입니다. 먼저 중지하십시오.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>이미지 %1은(는) 이전 이미지와 겹치는 부분이 없어 이어 붙일 수 없습니다.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>이미지를 합성할 수 없습니다.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>이미지를 합성하는 중...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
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
        <translation>3D 노이즈:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>플랫 필드 캘리브레이션:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> 마법사</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>다크 보정:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>프레임:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>매개변수 경로 찾아보기</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>BIN 파일(*.bin);;모든 파일(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>형광</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>산업</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>이미지 정보</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>단위: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>수평 기울기</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>수직 기울기</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>정적 기울기</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>롤링 기울기</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>아래-위 주기</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>라인 시간 지연</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>슬릿 높이</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>끄기(수랭)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>팬 %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>노출 시작</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>판독 종료</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>글로벌 노출</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>트리거 준비</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>측정 도구</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>측정 레이어</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>눈금자</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일 바</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>측정 데이터</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>캘리브레이션</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>캘리브레이션 표</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>측정 흐름</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>도구 속성 그룹</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>커서</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>라인 프로파일</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>의사 색상</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>색상 합성</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>고급 처리</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>수동 클래스 계수</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>클래스 계수</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>이진화</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>필터/추출/색 반전</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>평활화</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>콘솔</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>자동 계수 표</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>자동 계수 통계</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>디컨볼루션</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>지연 캡처</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>노출 제어</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>GenICam 제어</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>사용자 매개변수 그룹</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>배경 보정</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>히스토그램(라이브)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(라이브)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>이미지 스티칭(라이브)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>기타 설정</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>획득</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>암시야/형광 이미징</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>온도 제어</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>비트 심도</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>트리거 입력</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>트리거 출력</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>이미지 처리</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>비닝</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>보조 설정</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>롤링 셔터 제어</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>강도</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>표시 모드</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>전처리</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>후처리</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>ROI 분석</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>카메라 로그</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>전체 수직 비닝</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>멀티 트랙</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>광자 계수</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>분광 초점</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>스텝 앤 글루</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>배경 빼기</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>배경 이미지가 맞지 않습니다!</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>배경 이미지 파일이 없습니다!</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>참조 이미지가 맞지 않습니다!</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>참조 이미지 파일이 없습니다!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>그리기 속성</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>스펙트럼 속성</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>스펙트럼 저장</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>픽셀 클럭</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>비트 심도</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>자동 노출</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>팬 속도</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>자동 레벨</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>전체 게인</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>히스토그램 </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>현재 채널</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>화질 향상</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>결함 픽셀 보정</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>노이즈 제거</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>플랫 필드 캘리브레이션</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>장시간 노출 재시작</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>데이터 형식</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>다이내믹 레인지 보정</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>블랙 밸런스</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>이미지 모드</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>다중 카메라 모드</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>전원 주파수 모드</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>오른쪽으로 90° 회전</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>네거티브</translation>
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
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>블랙 레벨 오프셋</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>자동 초점 상태</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>센서 PGA 게인</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>자동 노출 시간 모드</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>합산 비닝</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>평균 비닝</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>C 마운트 초점 모드</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>창 히터</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>자동 노출 상태</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>자동 화이트 밸런스 상태</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>테스트 이미지 모드</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>센서 리셋</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>PGA 높은 게인</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>PGA 낮은 게인</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>픽셀 클럭 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>픽셀 클럭 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>자동 레벨 단계</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>노출 중첩 모드</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>카메라 상태</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>롤링 스캔 모드</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>롤링 스캔 라인 시간 지연</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>롤링 스캔 슬릿 높이</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>롤링 스캔 방향</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>롤링 스캔 방향 초기화</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>역광 보정</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>전자식 안개 제거</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>강한 빛 억제</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>카메라 파라미터 저장</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>카메라 파라미터 불러오기</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>카메라 ISP</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>버퍼</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>표시 수준</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>신호 필터</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>자동 노출 유형</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>자동 화이트 밸런스 유형</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>저전력 모드</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>노출 시간</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표값</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>선명도</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>결함 픽셀 보정 레벨</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>HDR K 값</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>왼쪽 레벨</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>오른쪽 레벨</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>채널 게인</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>색상 매트릭스</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>높은 게인의 블랙 레벨</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>낮은 게인의 블랙 레벨</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>전원 주파수</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>3D 노이즈 제거 레벨</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>초점 위치</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>프레임 번호</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>GPS 사용</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>주변 온도</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>주변 습도</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>자동 온도 제어</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>평균 회색 값</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>평균 회색 임계값</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>화질 향상 임계값</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>화질 향상 파라미터</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>최대 노출 시간</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>최소 노출 시간</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>최대 게인</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>최소 게인</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>안개 제거 파라미터</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>자동 레벨 무시 비율</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>속성 끝</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>측광 레벨</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>글꼴 모음</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>포인트 크기</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>커닝</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>알파</translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>획득 중 내보내기</translation>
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
        <translation>개수:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>최소:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>평균:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>최대:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>표준편차:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>SNR:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>전체 크기</translation>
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
        <translation>단일</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>다중</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>ROI 설정 </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>ROI 전체 크기로 설정</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>다중 ROI</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>ROI는 최대 256개까지 선택할 수 있습니다!</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>선택한 ROI가 겹칩니다!</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>사전 설정:</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>수동:</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>빠른 ROI</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>ROI 설정</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>시작 X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>시작 Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>전체 크기</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>영역:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>다각형</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>계수 다시 시작</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>오른쪽 이미지 위를 드래그하여 사각형을 그리거나 두 모서리를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>오른쪽 이미지의 영역 주위를 드래그하거나, 클릭한 뒤 주위를 따라 이동하고 다시 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>프로젝트 이름:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>시료 이름:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>메모:</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>보고서 템플릿:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>프로젝트 이름:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>시료 이름:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>이미지 이름:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>측정 데이터</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>클래스 계수</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>보고서 내보내기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>보고서_이미지1개</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>라인 시간 지연:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>슬릿 높이:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>롤링 속도:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/행</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>판독 방향:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>판독 방향 초기화:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>눈금자 표시</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>도형</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>단위 간격</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>눈금자 높이</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>눈금자 너비</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>눈금자 색</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>눈금자 글꼴</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>RAM으로</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>디스크로</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>스택당 프레임:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>RAM 버퍼:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>획득 버퍼 용량:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>획득 버퍼 상태:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>쓰기 버퍼 용량:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>쓰기 버퍼 상태:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>프레임</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>스케일 바 표시</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>모두에 적용</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>스케일 바</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>수평</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>수직</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>정밀도</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>텍스트 글꼴</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>테두리 색</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>테두리 두께</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>배경 없음</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>파일을 선택하십시오</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>CSV로 변환</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>DPI 변경</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>목표 DPI:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>측정 데이터</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>클래스 계수</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>보고서_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>보고서를 인쇄하지 못했습니다.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>%1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>%1 보고서 템플릿을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>다음 보고서를 쓰지 못했습니다:
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>카메라 없음</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>도구 속성</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>파일 미리 보기</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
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
        <translation>펌웨어 일련번호</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>SDK 일련번호</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>히스토그램(라이브)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>이미지 스티칭(라이브)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF(라이브)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>메모리가 부족하여 이미지 스티칭을 처리할 수 없습니다!</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>메모리가 부족하여 EDF를 처리할 수 없습니다!</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>노출 시간을 50ms 이내로 유지하고 스테이지를 천천히 움직이십시오!</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>저장되었습니다.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>메모리 사용량이 너무 높습니다. (메모리 &gt; 사용 가능한 메모리 또는 메모리 사용률 &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>이미지 스티칭을 계속하면 소프트웨어가 비정상적으로 종료될 수 있습니다.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>권장 사항:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. '저장' 버튼을 클릭하여 스티칭된 이미지를 저장합니다.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. 실행 중인 다른 소프트웨어를 닫아 메모리를 확보합니다.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>프레임(%1 x %2)이 %3단 피라미드에 비해 너무 작습니다. 각 변은 %4픽셀 이상이어야 합니다.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>이미 실행 중인 인스턴스가 있습니다. 해당 프로세스를 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>카운트</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>위치: </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>값: </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>픽셀 번호</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>시리즈 위치</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>카운트</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>초점 보조</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>임계값:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>스펙트럼 선택</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>측정 위치:</translation>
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
        <translation>너비:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>스펙트럼 선 위 여백 비율</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>스펙트럼 선 속성</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>스펙트럼 선 색</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>선 스타일</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>선 두께</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>피크 속성</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>피크 크기</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>피크 색</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>분광 초점</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>텍스트 글꼴</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>일점쇄선</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>이점쇄선</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>픽셀 값</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>예약됨</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>수:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>배경 빼기</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>배경:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>참조:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>열 경로 선택</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>파일:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>겹침 너비:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>겹침 데이터 비율:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>스텝 앤 글루</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>SPE 파일 열기</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>스펙트럼을 연결할 수 없습니다. 목록의 모든 파일은 읽을 수 있는 스펙트럼이어야 하며, 각 겹침 너비는 연결하는 두 스펙트럼에 모두 맞아야 합니다.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>픽셀 번호</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>팔레트</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>형광</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>새 염료 유형 추가</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     색상:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>현재:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>새 염료에 추가</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>새 염료:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>스티칭(라이브)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>메모리:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>사용 가능한 메모리:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>메모리 사용률:</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>고속</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>고품질</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>StringEditDialog</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>배경 빼기</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>배경 이미지: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>참조 이미지:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>TIFF 파일(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>HVR 파일(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>열 경로 선택</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>냉각 온도:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>현재:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>팬 상태</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>팬 상태:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>수랭</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>수랭 순환기가 정상적으로 작동하는지 확인하십시오. 그렇지 않으면 카메라 손상을 막기 위해 몇 분 후 팬이 다시 켜집니다.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>설정: </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>팬 상태 </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>TEC 상태</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>카메라를 진공 챔버 안에 둘지 확인하십시오</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>온도 제어</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>결로 위험이 있습니다.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>온도 경보</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>카메라 온도가 너무 높습니다. 카메라 주변 환경을 확인하고 가능한 한 빨리 카메라 전원을 끄십시오!</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>보고서 템플릿:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>보고서 내보내기</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>일괄 내보내기</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>이미지 이름:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>일괄 내보내기 </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>기본 템플릿은 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>보고서_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>%1 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>텍스트 글꼴</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>텍스트 편집</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>타임랩스 촬영</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>간격:</translation>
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
        <translation>프레임으로 캡처</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>동영상으로 녹화</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>창을 닫으시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>내부</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>표준(오버랩)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>표준(비오버랩)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>전역</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>소프트웨어 트리거</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>노출 출력 모드:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>트리거 준비</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>에지:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>상승</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>하강</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>지연:</translation>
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
        <translation>너비:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>설정: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>트리거 출력 포트 </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>트리거 출력 종류 </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>트리거 출력 에지 </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>트리거 모드:</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>스냅</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>트리거 레벨 선택:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>프레임/신호:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>노출:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>시간 지정</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>에지:</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>하강</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>상승</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>노출 지연:</translation>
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
        <translation>신호 필터:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>설정: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>트리거 모드 </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>노출 모드 </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>에지 </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>노출 시간(우선)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>게인(우선)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>최대 노출 시간:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>범위: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>최대 게인:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>측광 레벨:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>목표 레벨:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>자동 노출 설정</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>범위: [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>인코더:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>재생 속도</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>동영상 설정</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>전체 프레임(무압축)</translation>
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
        <translation>폼</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>동영상 녹화</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>형식:</translation>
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
        <translation>자동 정지</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>음성 녹음</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>조정(라이브)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>획득</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>조정</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>처리</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>자동 계수</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>분석</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>도구 속성</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>데이터</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>표시</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>검은 배경</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>상하 반전</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>다른 이름으로 이미지 저장...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>이미지 자르기</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>이미지 정보</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>비교 닫기</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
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
        <translation>카운트</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>표준편차</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>영역 화이트 밸런스</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>빨강:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>초록:</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>파랑:</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>색온도:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>블랙 밸런스</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>파일 디렉터리 표시</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>DPI 변경</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>CSV로 변환</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>일괄 처리</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>폼</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>맞춤</translation>
    </message>
</context>
</TS>