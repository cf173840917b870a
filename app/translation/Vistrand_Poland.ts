<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>Do RAM: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Nagrywanie: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>Na dysk: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>Konwersja do TIF: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>Czas całkowity: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>Opóźnienie: </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>Odrzucone: </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>Użyj stałej ścieżki</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>Wybierz ścieżkę w oknie</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>Liczba klatek:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Czas łączny:</translation>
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
        <translation>Opóźnienie:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>Zapisz skorygowany obraz</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>Metadane obrazu</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>Zachowaj podgląd na żywo</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>Aktualizuj podgląd na żywo podczas akwizycji</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>Konwersja głębi</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>Konwertuj 9~15 bitów na 16 bitów</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>Wybierz ścieżkę zapisu</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>Nazwa pliku nie może zawierać
żadnego z tych znaków:\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>Wprowadź nazwę typu.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Nazwa już istnieje.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>Nazwa typu barwnika: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Zszywanie obrazów</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Zszywanie</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>Rozszerzona głębia ostrości</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>Wysoki zakres dynamiki</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>Jakość EDF:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stereo niska</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stereo wysoka</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>Wybierz kilka obrazów o tym samym rozmiarze z nakładającymi się polami widzenia, aby utworzyć zszytą panoramę lub obraz o wysokiej rozdzielczości.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>Wybierz kilka obrazów o tym samym rozmiarze wykonanych przy różnym ustawieniu ostrości, aby wykonać składanie ostrości.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>Wybierz kilka obrazów o tym samym rozmiarze wykonanych z różną ekspozycją, aby odtworzyć obraz ze szczegółami w światłach i cieniach.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Kolor obiektów</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Grubość konturu</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Dokładność</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>Zliczaj</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabela</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>Obraz testowy:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>Lampka pracy</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>Ogrzewanie okna</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>Tryb obrazu testowego </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>Przetwarzanie wsadowe</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>Wyodrębnij HVR do TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>Wybierz prawidłowy katalog</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>Nie znaleziono plików HVR</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Konwertowanie...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Anulowanie...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>Konwertowanie %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>Anulowano. Udane: %1, nieudane: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>Zakończono. Udane: %1, nieudane: %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <translation>Poziomo:</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>Pionowo:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>Tryb binningu:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>Rozsz. DR</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>Gdy włączony jest rozszerzony zakres
dynamiki i używany jest binning, głębia
obrazu zostaje zwiększona do 32 bitów,
aby suma pikseli się zmieściła.
Tryb 32-bitowy jest włączony. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Ustawienie hasła</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Piksele:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>Konfiguracja rewolweru zmotoryzowanego</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>Piksele łącznie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>Jednostka/piksel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Nazwa już istnieje, wprowadź inną nazwę!</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>Czy na pewno usunąć kalibrację?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>Plik INI(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>Wczytaj tabelę kalibracji</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>Zapisz tabelę kalibracji</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>Plik %1 nie zawiera tabeli kalibracji.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Piksele:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Długość:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Nazwa już istnieje, wprowadź inną nazwę!</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>Długość ani liczba pikseli kalibracji nie mogą być zerowe.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>Zastosowano!</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>Odcień:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Nasycenie:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Ostrość:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>Przejrzystość:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Przesunięcie:</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>Regulacja zdjęcia</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>Zapisz ulepszony obraz</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>Wzmocnienie szczegółów:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>Odszumianie:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatyw</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Auto min.</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>Auto maks.</translation>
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
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Średnia:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Odch. std.:</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>Pomiń:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarytmiczna</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>Zmieniono kanał czerwony balansu bieli</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>Zmieniono kanał zielony balansu bieli</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>Zmieniono kanał niebieski balansu bieli</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ustaw </translation>
    </message>
    <message>
        <source> To </source>
        <translation> na </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>Ustaw automatyczne poziomy na Wył.</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>Ustaw automatyczny lewy poziom na Wł.</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>Ustaw automatyczny prawy poziom na Wł.</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>Ustaw automatyczne poziomy na Wł.</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> na Bez korekcji</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> na Pobieranie klatek</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> na Obliczanie i korekcja</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> na Korekcja</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> na Wył.</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> na Wł.</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>Ustawianie ostrości</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>Ostrość ustawiona</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>Nieostrość</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>Chłodzenie wodne</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Upewnij się, że cyrkulator wody działa prawidłowo; w przeciwnym razie po kilku minutach wentylator zostanie ponownie włączony, aby nie dopuścić do przegrzania kamery.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>Krok:</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>Wybierz typ kamery</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regulacja</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Akwizycja</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>Nie udało się otworzyć obrazu.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>Kamera połączona pomyślnie. Miłej pracy z programem </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>Liczba klas:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>Liczba łączna:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksportuj do Excela</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>ZliczanieKlas_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>Klasa o tej nazwie już istnieje.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>Osie współrzędnych(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>Krzywe(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>Wzornik kolorów</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>Narzędzia skrótów</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>Moduł stanu</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>Wybierz typ zastosowania:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólny</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Fizyczny</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>Wybierz tryb wyświetlania:</translation>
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
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Okno podglądu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Ustawienie zacznie obowiązywać po ponownym uruchomieniu aplikacji.</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Formuła przeliczenia:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>Konfiguracja formuły przeliczenia</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>Formuła przeliczenia jest nieprawidłowa.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>Obraz jest zbyt duży, aby go otworzyć.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>Za mało pamięci, aby otworzyć obraz.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>Nie udało się zapisać obrazu.</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Wybierz maskę</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>Ustaw obszar i współrzędne maski</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Początek X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Początek Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Przezroczystość:</translation>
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
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>Styl krzyża</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>Długość krzyża</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>Rozmiar pola wyboru</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>Kreator korekcji ciemnej klatki</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>Zaciemnij kamerę, wybierz liczbę klatek i kliknij przycisk „Koryguj”, aby włączyć „Korekcję ciemnej klatki”.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenia</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>Widok ogólny</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>Widok fizyczny</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>Widok 2D z etykietami pików</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>Widok 2D</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Widok 3D</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>Liczba pików:</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>Konfiguracja osi X</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Etykieta:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Formuła przeliczenia:</translation>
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
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Numer piksela</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Długość fali</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>Numer piksela</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Długość fali</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Zastosuj do wszystkich</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globalne</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>Prefiks nazwy</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Pokaż nazwę</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>Pokaż nazwę typu danych</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>Kolor grafiki</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Bez tła</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>Linia odniesienia</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>Nazwa grafiki</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>Nie zaznaczono grafiki. Nie można edytować nazwy grafiki.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (na żywo)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stereo niska</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stereo wysoka</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>Wprowadź hasło:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>Podpowiedź do hasła:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>Obszar </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>Wys. dynamika</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>Wys. wzmocn.</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>Nis. wzmocn.</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>Wysokie wzmocnienie_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>Niskie wzmocnienie_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Wysoka czułość</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>Wysoka dynamika_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>Wysokie wzmocnienie_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>Niskie wzmocnienie_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>Wysokie wzmocnienie_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Wysoka prędkość</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>Reset globalny</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>Reset globalny (HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>Reset globalny (szybki)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>Wysokie wzmocnienie</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>Niskie wzmocnienie</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Niski szum</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Rolling</translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>Tryb wzmoc.:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Wzmocnienie:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>Ekspozycja:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE (raz)</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Konfiguracja autoekspozycji</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Poziom docelowy:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Czas ekspozycji:</translation>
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
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>Bity:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>Klatki/s:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>Migawka:</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>Maks. parametru: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>Ustaw tryb ekspozycji na </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ustaw </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>rozdzielczość </translation>
    </message>
    <message>
        <source>To </source>
        <translation>na </translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>Nie pokazuj ponownie.</translation>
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
        <translation>Nie można odczytać obrazu %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Wybór obszaru</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>Auto FVB</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>Góra:</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>Dół:</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>Przyspieszenie wymaga pasma o wysokości co najmniej 4 wierszy.</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Ten komputer</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>Nie udało się otworzyć obrazu.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>Czy na pewno zamknąć wszystkie obrazy?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Czy na pewno usunąć?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Nie udało się usunąć.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Nie udało się zmienić nazwy.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Zamknij </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Zamknij wszystko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>Zapisz porównanie</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>Wyodrębnij do HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>Wyodrębnij do TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Informacje o obrazie</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>Kreator płaskiego pola</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>Pozostaw pusty obszar tła i kliknij przycisk „Dalej”.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>Kamera nie ukończyła na czas kalibracji płaskiego pola. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>Zmień tło i kliknij przycisk „OK”, aby zakończyć korekcję płaskiego pola.</translation>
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
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>Ciągłe ustawianie ostrości</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>Jednorazowy AF</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>Pozycja ostrości:</translation>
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
        <translation>Mocowanie C</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>Czy zapisać bieżące pomiary?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>Wszystkie dane pomiarowe zostaną usunięte!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>Integracja klatek/Odszumianie 3D</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Klatki:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Czas:</translation>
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
        <translation>Integracja klatek</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>Odszumianie 3D</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>Zapis obrazu</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Za mało pamięci, aby zapisać obraz!</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>Nie udało się zapisać „%1”; akwizycja została zatrzymana.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>Za mało miejsca na dysku.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>Nagrywanie nie powiodło się. Nie można ustawić trybu dopisywania.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>Nagrywanie nie powiodło się. Nie można utworzyć pliku: rozmiar klatki jest zbyt duży.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>Zapis nie powiódł się. Ustaw czas całkowity dłuższy niż czas ekspozycji.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>Akwizycja zakończona.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>Niezapisane klatki: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>Odrzucone klatki, bufor zapisu pełny: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Nie można odczytać obrazu %1.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>Wideo „%1” odtwarza się z prędkością %2 klatek na sekundę; jego klatki przychodziły z prędkością %3.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>Pominięte klatki, zapis nie miał na nie miejsca: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>Pominięto klatek: %1 — zapis nie nadążał za kamerą.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>Pobieranych jest tylko %1 z %2 żądanych klatek: więcej nie zmieści się w wolnej pamięci.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>Pobieranych jest tylko %1 z %2 żądanych klatek: więcej nie zmieści się na dysku zapisu.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>Klatki zachowane w „%1”: %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>Niekompletne wideo „%1” zostało usunięte.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>Kamera została odłączona; akwizycja została zatrzymana.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>Pobrane klatki: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>Za mało miejsca na dysku; akwizycja została zatrzymana.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>Kamera nie oferuje zapisu „%1”; akwizycja została zatrzymana.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>Nagrywanie nie powiodło się. Kamera nie oferuje nagrywania.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>Kamera została odłączona; akwizycja nie została rozpoczęta.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>Nie można odczytać pliku adnotacji.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>Plik nie jest prawidłowym plikiem adnotacji (liczba warstw).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>Plik adnotacji jest uszkodzony (warstwa %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>Plik adnotacji jest uszkodzony (warstwa %1, grafika %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>Plik adnotacji jest uszkodzony: %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>Pominięto grafikę %1 warstwy „%2”: nie wczytano narzędzia pomiarowego typu %3.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Warstwa</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Wprowadź hasło</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>Tryb pracy:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>Częstotliwość linii:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Czas ekspozycji:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>Stopnie TDI P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>Kierunek skanowania:</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>Format pikseli:</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Tryb wyzwalania:</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>Wzmocnienie analogowe:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>Wzmocnienie cyfrowe:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>Ustaw %1 na %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>Ustaw %1 na Wł.</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>Ustaw %1 na Wył.</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>Wykonano %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Ustaw %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>Zapis w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksportuj do Excela</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>Eksportuj do TXT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>Dane_pomiarowe_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>Nie można otworzyć pliku do zapisu!</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>Liczba linii</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>Odstęp linii</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Kolor linii</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>Pamięć RAM jest pełna; dalsza praca (pomiary, zszywanie lub EDF) może sprawić, że wyniki nie zostaną zapisane.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>Zalecane sposoby zwolnienia pamięci RAM:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. Wyczyść miniatury;</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. Zamknij aplikacje innych firm.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Informacje o kamerze</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Wersja pliku</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>Typ procesu</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>System</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Procesor</translation>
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
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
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
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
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
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>Poczekaj, trwa aktualizacja połączenia z kamerą.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Dodano urządzenie</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Usunięto urządzenie</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>Powiadomienie</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>Konwertuj do TIF po akwizycji</translation>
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
        <translation>Konfiguracja HVR</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>Obsługa dużych obrazów</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Małe</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duże</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Wybierz co najmniej dwa obrazy.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Rozmiary obrazów nie są zgodne. Wybierz ponownie obrazy o tym samym rozmiarze.</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>Nie można wkleić folderu do niego samego.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>Nie udało się wkleić.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Czy na pewno usunąć?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Nie udało się usunąć.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Nie udało się zmienić nazwy.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>nowy folder</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>Nie udało się utworzyć folderu.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Jasność:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Nasycenie:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Ostrość:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Próg:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>Rejestracja obrazu</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>Konfiguracja HVR</translation>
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
        <translation>Konfiguracja JPG</translation>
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
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Kolor: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Wyodrębnij</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>Wybierz plik</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>Iteracje:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>Rozmiar jądra:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>Za mało pamięci na dekonwolucję!</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Obliczanie</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>Wybierz obrazy źródłowe</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Złóż</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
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
        <translation>Składanie kolorów</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>Żaden obraz nie jest zaznaczony. Najpierw zaznacz obrazy źródłowe na ich miniaturach.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>Obrót:</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>Poz.:</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>Skala głębi 32 bity:</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Rozmiar:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Zakres:</translation>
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
        <translation>Auto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>Eksportuj wartości pikseli</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Średnia:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Odch. std.:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zliczenia</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Odch. std.</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>Wartość piksela</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>Wróć do kamery</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>Brak utraconych klatek.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>Utracone klatki: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>Zapis obrazu</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Za mało pamięci, aby zapisać obraz!</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>Segmentacja</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>Auto jasne</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>Auto ciemne</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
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
        <translation>Przetwarzanie morfologiczne</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Dylatacja</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erozja</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>Wypełnij otwory</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zlicz od nowa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>Region jest pusty: wróć i narysuj go na obrazie albo wybierz Wszystkie.</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>Typ wygładzania:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>Promień: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>Rozmycie Gaussa</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>Filtr uśredniający</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>Filtr medianowy</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>Obraz tła:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Obraz odniesienia:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmij</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>Regulacja</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Autozliczanie</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>Instrukcja obsługi nie jest zainstalowana na tym komputerze:
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>Żaden program nie mógł otworzyć instrukcji obsługi:
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>Podstawa:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Piksel</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>Poziomo (H):</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>Pionowo (V):</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>Konfiguracja JPG</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>Język (obowiązuje po ponownym uruchomieniu aplikacji)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Ustawienie języka</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Ustawienie zacznie obowiązywać po ponownym uruchomieniu aplikacji.</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>Nazwa warstwy: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Warstwa</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>Niestety, ta nazwa warstwy jest już używana.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>Zapisuj pomiary przy starcie</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżąca</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Widoczna</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nowa warstwa</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Zmień nazwę warstwy</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>Niestety, warstwy tła nie można usunąć.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>Niestety, bieżącej warstwy nie można usunąć.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>Nie udało się zapisać pomiarów.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>Częstotliwość sieci</translation>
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
        <translation>Ustaw </translation>
    </message>
    <message>
        <source>To </source>
        <translation>na </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Poz.</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>Dane_intensywności_fluo_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>Kamera nie mogła rozpocząć akwizycji: brak obrazu na żywo.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>Połączono.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>Nie udało się połączyć.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Arytmetyka</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmij</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Pomnóż</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Podziel</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>Przebieg pomiarów</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Równoległa</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Prostopadła</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Linia łamana</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>Okrąg (promień)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>Okrąg (3 punkty)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>Okrąg (średnica)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>Okręgi współśrodkowe</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>Kąt (3 punkty)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>Kąt (4 punkty)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>Podwójny okrąg (4 punkty)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>Podwójny okrąg (6 punktów)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>Linia H</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>Linia (3 punkty)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>Linia wielopunktowa</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Okrągłość</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Obwód</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>Oś długa</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>Oś krótka</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Mimośród</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>Współrzędna X</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Współrzędna Y</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>„%1” nie może być nazwą grupy. Użyj prostej nazwy bez „/” i „\”, która nie zaczyna się od „.”.</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>Eksportuj ustawienia zapisu</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>ustawienia_pomiarów</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>Importuj ustawienia zapisu</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>Plik %1 nie zawiera ustawień pomiaru.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Przywróć usunięte</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Łączony</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>Wyczyść pomiary</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>Czy na pewno usunąć wszystkie pomiary?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabela zliczania automatycznego</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Zliczanie klas</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabela kalibracji</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>Aktualizuj urządzenia</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Brak kamery</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Wskazówka</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>Aktualizowanie listy kamer...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Eksport nie powiódł się.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>Utracone klatki</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Poziom pomiaru:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Poziom docelowy:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Konfiguracja autoekspozycji</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nowy szablon</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Nazwa: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Zastosuj szablon</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>Wielkość</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Nominał</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Zgodne</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Przebieg pomiarów</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>Nazwa już istnieje. Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>Nie udało się zapisać szablonu %1.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>Czy na pewno usunąć szablon przebiegu pomiarów?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% zgodnych.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>PrzebiegPomiarów_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>Początek:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>Cykl kanałów:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>Liczba ścieżek:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Koniec:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>Prefiks nazwy grafiki</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>Prefiks nazwy typu danych</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>Widoczność:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>Strumień</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>Licznik: %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>Ustawienia danych obiektów:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>Rysuj obiekty</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zlicz od nowa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>ZliczanieAuto_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Nie udało się zapisać raportu do %1.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>W regionie nie znaleziono obiektów. Spróbuj innego regionu lub segmentacji (Auto jasne znajduje jasne obiekty na ciemnym tle).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>Wszystkie znalezione obiekty leżą poza zakresami danych.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>Wszystkie znalezione obiekty dotykają krawędzi obrazu i zostały pominięte (Uwzględnij krawędź je zachowuje).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>Segmentacja uznała tło za obiekt. Wybierz drugą segmentację automatyczną: Auto jasne znajduje jasne obiekty na ciemnym tle, Auto ciemne ciemne obiekty na jasnym tle.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>Wyświetlanie:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>Tryb rozdzielania</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>Rozdzielaj automatycznie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>Bez rozdzielania</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>Uwzględnij krawędź</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zlicz od nowa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Obwód</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Okrągłość</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Środek X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Środek Y</translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation>Oś długa</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>Oś krótka</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Całka</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>Średnia wartość szarości</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>Maks. wartość szarości</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>Min. wartość szarości</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>Obraz zliczania automatycznego</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabela zliczania automatycznego</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statystyki zliczania automatycznego</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Grupa:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>Można zapisać najwyżej 50 grup!</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>Nieprawidłowa nazwa grupy!</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Przeglądaj ścieżkę parametrów</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>Potwierdź hasło:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>Podpowiedź do hasła:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>Wprowadź hasło!</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>Hasła nie są zgodne!</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>Wprowadź podpowiedź do hasła!</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>Akumulacja</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>Energia:</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>Zakres rozpoznawania:</translation>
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
        <translation>Nr</translation>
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
        <translation>Zliczenia</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Odch. std.</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Zapisz obraz jako...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>Nie udało się zapisać obrazu do %1.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Odejmowanie tła</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>Najpierw otwórz obraz.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>obraz tła</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>obraz odniesienia</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>Najpierw wybierz: %1.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>Nie udało się odczytać: %1 %2.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>Niezgodność z obrazem (%4): %1 %2 (%3).</translation>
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
        <translation>Zszywanie obrazów</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>Wybrane obrazy: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Wybierz co najmniej dwa obrazy.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Rozmiary obrazów nie są zgodne. Wybierz ponownie obrazy o tym samym rozmiarze.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Nie można odczytać obrazu %1.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>Obrazy różnią się głębią bitową lub kolorem. Wybierz obrazy jednego rodzaju.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>Obrazy są za małe: każdy bok musi mieć co najmniej 32 piksele.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>Trwa zszywanie obrazów na żywo. Najpierw je zatrzymaj.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>Obraz %1 nie nakłada się na poprzednie obrazy i nie można go dołączyć.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>Nie udało się połączyć obrazów.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>Łączenie obrazów...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
        <translation>Szum 3D:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>Kalibracja płaskiego pola:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Kreator</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>Korekcja ciemnej klatki:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Koryguj</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Klatki:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Przeglądaj ścieżkę parametrów</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>Pliki BIN(*.bin);;Wszystkie pliki(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescencja</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Przemysł</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>Informacje o obrazie</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>Jednostka: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>Nachylenie poziome</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>Nachylenie pionowe</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>Nachylenie statyczne</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>Nachylenie kroczące</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>Cykl dół-góra</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>Opóźnienie linii</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>Wysokość szczeliny</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>Wył. (chłodzenie wodne)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Wentylator %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>Początek ekspozycji</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>Koniec odczytu</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>Ekspozycja globalna</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Gotowość wyzwalania</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>Narzędzie pomiarowe</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>Warstwa pomiarowa</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linijka</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Pasek skali</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dane pomiarowe</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabela kalibracji</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Przebieg pomiarów</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>Grupa właściwości narzędzi</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>Profil linii</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>Pseudokolor</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Składanie kolorów</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>Przetwarzanie zaawansowane</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>Ręczne zliczanie klas</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Zliczanie klas</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binaryzacja</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>Filtruj/Wyodrębnij/Odwróć</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Wygładzanie</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsola</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabela zliczania automatycznego</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statystyki zliczania automatycznego</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>Dekonwolucja</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Stan kamery</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balans bieli</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Zapis plików</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>Opóźniona rejestracja</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>Sterowanie ekspozycją</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>Sterowanie GenICam</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>Grupa parametrów użytkownika</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Nagrywanie wideo</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>Korekcja tła</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histogram (na żywo)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (na żywo)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Zszywanie obrazów (na żywo)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Akwizycja</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>Ciemne pole/Fluorescencja</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Sterowanie temperaturą</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>Głębia bitowa</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>Wejście wyzwalania</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>Wyjście wyzwalania</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>Przetwarzanie obrazu</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>Binning</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>Ustawienia dodatkowe</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>Sterowanie migawką kroczącą</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensywność</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>Przetwarzanie wstępne</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Przetwarzanie końcowe</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>Analiza ROI</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>Dziennik kamery</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>Pełny binning pionowy</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>Wielościeżkowy</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>Zliczanie fotonów</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Ogniskowanie spektralne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Sklejanie</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Odejmowanie tła</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>Obraz tła nie pasuje!</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>Plik obrazu tła nie istnieje!</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>Obraz odniesienia nie pasuje!</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>Plik obrazu odniesienia nie istnieje!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>Właściwości rysowania</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>Właściwości widma</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>Zapis widma</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>zegar pikseli</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>głębię bitową</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>automatyczną ekspozycję</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>bieg wentylatora</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>automatyczne poziomy</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>wzmocnienie globalne</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>histogram </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>bieżący kanał</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>wzmocnienie obrazu</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>kalibrację uszkodzonych pikseli</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>odszumianie</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>kalibrację płaskiego pola</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>ponowny start długiej ekspozycji</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>format danych</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>korekcję zakresu dynamiki</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Balans czerni</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>tryb obrazu</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>tryb wielu kamer</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>tryb częstotliwości sieci</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>obrót o 90° w prawo</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatyw</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>diodę LED USB</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>znacznik czasu</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>przesunięcie poziomu czerni</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>stan autofokusa</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>wzmocnienie PGA czujnika</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>tryb automatycznego czasu ekspozycji</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>binning sumujący</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>binning uśredniający</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>tryb ostrości mocowania C</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>ogrzewanie okna</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>stan automatycznej ekspozycji</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>stan automatycznego balansu bieli</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>tryb obrazu testowego</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>reset czujnika</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>wysokie wzmocnienie PGA</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>niskie wzmocnienie PGA</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>zegar pikseli 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>zegar pikseli 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>stopień automatycznych poziomów</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>tryb nakładania ekspozycji</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>stan kamery</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>tryb skanowania kroczącego</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>opóźnienie linii skanowania kroczącego</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>wysokość szczeliny skanowania kroczącego</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>kierunek skanowania kroczącego</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>reset kierunku skanowania kroczącego</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>kompensację przeciwświatła</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>elektroniczne usuwanie mgły</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>gammę</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>tłumienie silnego światła</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>zapis parametrów kamery</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>wczytanie parametrów kamery</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>ISP kamery</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>bufor</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>widoczność</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>migawkę</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>filtr sygnału</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>typ automatycznej ekspozycji</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>typ automatycznego balansu bieli</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>tryb niskiego poboru mocy</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>czas ekspozycji</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>poziom docelowy</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>ostrość</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>poziom kalibracji uszkodzonych pikseli</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>wartość K HDR</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>kontrast</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>lewy poziom</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>prawy poziom</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>wzmocnienie kanału</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>nasycenie</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>temperaturę barwową</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>macierz kolorów</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>poziom czerni przy wysokim wzmocnieniu</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>poziom czerni przy niskim wzmocnieniu</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>Częstotliwość sieci</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>odcień</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>jasność</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>przejrzystość</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>poziom odszumiania 3D</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>pozycję ostrości</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>liczbę klatek/s</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>czas rozpoczęcia</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>numer klatki</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>interwał</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>użycie GPS</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>temperaturę otoczenia</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>wilgotność otoczenia</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>automatyczną regulację temperatury</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>średnią wartość szarości</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>próg średniej szarości</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>próg wzmocnienia obrazu</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>parametr wzmocnienia obrazu</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>maks. czas ekspozycji</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>min. czas ekspozycji</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>maks. wzmocnienie</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>min. wzmocnienie</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>parametr usuwania mgły</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>procent pomijany przez automatyczne poziomy</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>koniec właściwości</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>poziom pomiaru</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Rodzina</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Rozmiar w punktach</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Kerning</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>Eksportuj podczas akwizycji</translation>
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
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Średnia:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Odch. std.:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>SNR:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>Pełny rozmiar</translation>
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
        <translation>Pojedynczy</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Wiele</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>Ustaw ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>Ustaw ROI na pełny rozmiar</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>Wiele ROI</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>Można wybrać najwyżej 256 ROI!</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>Wybrane ROI nakładają się!</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>Ustawienie wstępne:</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>Ręcznie:</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>Szybkie ROI</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>Ustaw ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Początek X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Początek Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>Pełny</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zlicz od nowa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>Przeciągnij po obrazie po prawej, aby narysować prostokąt, lub kliknij dwa jego narożniki.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>Przeciągnij wokół obszaru obrazu po prawej lub kliknij, obwiedź go myszą i kliknij ponownie.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>Nazwa projektu:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nazwa próbki:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Uwagi:</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Szablony raportów:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>Nazwa projektu:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nazwa próbki:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nazwa obrazu:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dane pomiarowe</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Zliczanie klas</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>Raport_1obraz</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>Opóźnienie linii:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>Wysokość szczeliny:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>Prędkość przewijania:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/wiersz</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>Kierunek odczytu:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>Reset kierunku odczytu:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Pokaż linijkę</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafika</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>Odstęp jednostek</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>Wysokość linijki</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>Szerokość linijki</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>Kolor linijki</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>Czcionka linijki</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Bez tła</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Zapisz do</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>Do RAM</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>Na dysk</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>Klatek na stos:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>Bufor RAM:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>Pojemność bufora akwizycji:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>Stan bufora akwizycji:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>Pojemność bufora zapisu:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>Stan bufora zapisu:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>kl.</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>Pasek skali</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Zastosuj do wszystkich</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Pasek skali</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Czcionka tekstu</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Kolor obramowania</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Grubość obramowania</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Bez tła</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Konwertuj do CSV</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Zmień DPI</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>Docelowe DPI:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dane pomiarowe</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Zliczanie klas</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Raport_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>Nie można odczytać szablonu raportu %1.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>Nie udało się zapisać tych raportów:
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Brak kamery</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Podgląd plików</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
        <translation>Nr seryjny oprogramowania układowego</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>Nr seryjny SDK</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histogram (na żywo)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Zszywanie obrazów (na żywo)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (na żywo)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>Za mało pamięci na zszywanie obrazów!</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>Za mało pamięci na EDF!</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>Utrzymuj czas ekspozycji poniżej 50 ms i powoli przesuwaj stolik!</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>Zbyt duże użycie pamięci. (Pamięć &gt; wolna pamięć lub użycie &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>Dalsze zszywanie obrazów może spowodować nieprawidłowe zakończenie programu.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>Sugestia:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. Kliknij przycisk „Zapisz”, aby zapisać zszyty obraz.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. Zamknij inne uruchomione programy, aby zwolnić pamięć.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Powodzenie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>Klatka (%1 x %2) jest za mała dla %3 poziomów piramidy: każdy bok musi mieć co najmniej %4 pikseli.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>Program jest już uruchomiony. Czy zakończyć działający proces?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>Zliczenia</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>Poz.: </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>Wartość: </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>Numer piksela</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>Pozycja w serii</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zliczenia</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>Pomoc w ustawianiu ostrości</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>Linie krzyża</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Próg:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>Wybór widma</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>Pozycja pomiaru:</translation>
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
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globalne</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>Udział wolnego miejsca nad linią widmową</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>Właściwości linii widmowej</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>Kolor linii widmowej</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Styl linii</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>Właściwości pików</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>Rozmiar pików</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Kolor pików</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Ogniskowanie spektralne</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Czcionka tekstu</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>Wartość piksela</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Zarezerwowane</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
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
        <translation>Odejmowanie tła</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>Odniesienie:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Wybierz ścieżkę otwierania</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>Szerokość zakładki:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>Udział danych zakładki:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Sklejanie</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Stosunek</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>Otwórz plik SPE</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>Nie udało się połączyć widm: każdy plik z listy musi być czytelnym widmem, a każda szerokość zakładki musi mieścić się w obu łączonych widmach.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>Szarość</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Numer piksela</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>Paleta</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescencja</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>Dodaj typ barwnika</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     Kolor:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Bieżący:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>Dodaj jako nowy barwnik</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>Nowy barwnik:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>Zszywanie (na żywo)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Pamięć:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>Wolna pamięć:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>Użycie pamięci:</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Wysoka prędkość</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Wysoka jakość</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Odejmowanie tła</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>Obraz tła: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Obraz odniesienia:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>Pliki TIFF(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>Pliki HVR(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Wybierz ścieżkę otwierania</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>Zadana:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Bieżąca:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Stan wentylatora</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>Stan wentylatora:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>Chłodzenie wodne</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Upewnij się, że cyrkulator wody działa prawidłowo; w przeciwnym razie po kilku minutach wentylator zostanie ponownie włączony, aby nie dopuścić do przegrzania kamery.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ustaw </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>stan wentylatora </translation>
    </message>
    <message>
        <source>To </source>
        <translation>na </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>Stan TEC</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>Potwierdź, czy umieścić kamerę w komorze próżniowej</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Sterowanie temperaturą</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>Istnieje ryzyko zaparowania.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>Alarm temperatury</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>Temperatura kamery jest zbyt wysoka. Sprawdź otoczenie kamery i jak najszybciej ją wyłącz!</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Szablony raportów:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Eksport wsadowy</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nazwa obrazu:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>Eksport wsadowy </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>Szablonu domyślnego nie można usunąć.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Raport_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Czcionka tekstu</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Edycja tekstu</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>Fotografia poklatkowa</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>Interwał:</translation>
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
        <translation>Rejestruj jako klatki</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>Nagrywaj jako wideo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>Czy na pewno zamknąć okno?</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>Wewnętrzny</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>Standardowy (z nakładaniem)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>Standardowy (bez nakładania)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globalne</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>Programowe</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>Tryb wyjścia:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Gotowość wyzwalania</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Zbocze:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Narastające</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Opadające</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>Opóźnienie:</translation>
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
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ustaw </translation>
    </message>
    <message>
        <source>To </source>
        <translation>na </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>port wyjścia wyzwalania </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>rodzaj wyjścia wyzwalania </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>zbocze wyjścia wyzwalania </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Wyzwól</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>Poziom wyzwalania:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>Klatki/sygnał:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>Ekspozycja:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Czasowa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Zbocze:</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Opadające</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Narastające</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>Opóźnienie:</translation>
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
        <translation>Filtr sygnału:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ustaw </translation>
    </message>
    <message>
        <source>To </source>
        <translation>na </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>tryb wyzwalania </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>tryb ekspozycji </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>zbocze </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>Czas ekspozycji (priorytet)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>Wzmocnienie (priorytet)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>Maks. czas ekspozycji:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>Zakres: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>Maks. wzmocnienie:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Poziom pomiaru:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Poziom docelowy:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Konfiguracja autoekspozycji</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>Zakres: [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>Koder:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>Szybkość odtwarzania</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>Konfiguracja wideo</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>Pełna klatka (bez kompresji)</translation>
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
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Nagrywanie wideo</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format:</translation>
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
        <translation>Autozatrzymanie</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>Nagrywanie dźwięku</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>Regulacja (na żywo)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Akwizycja</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regulacja</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Autozliczanie</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Widoczna</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Czarne tło</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Zapisz obraz jako...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>Przytnij obraz</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>Zamknij porównanie</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>Klatka</translation>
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
        <translation>Zliczenia</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Odch. std.</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>Balans bieli obszaru</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Czerwony:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Zielony:</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Niebieski:</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>Temp. barwowa:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Balans czerni</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>Pokaż katalog plików</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Zmień DPI</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Konwertuj do CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Przetwarzanie wsadowe</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
</context>
</TS>