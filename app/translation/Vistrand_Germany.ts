<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>Weitere Infos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>In RAM: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Aufnahme: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>Auf Festplatte: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>Umwandlung in TIF: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>Gesamtzeit: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>Verzögerung: </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>Verworfen: </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>Fester Pfad</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>Pfad per Dialog</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>Bilder gesamt:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Gesamtzeit:</translation>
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
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>Angepasstes Bild speichern</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>Bild-Metadaten</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>Live-Vorschau halten</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>Live-Vorschau während der Aufnahme weiter aktualisieren</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>Bittiefe umwandeln</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>9–15 Bit in 16 Bit umwandeln</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>Aufnahmepfad wählen</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>Der Dateiname darf keines der
folgenden Zeichen enthalten:\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>Bitte einen Typnamen eingeben.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Der Name ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>Name des Farbstofftyps: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Bild-Stitching</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Stitching</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>Erweiterte Schärfentiefe</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>EDF-Qualität:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stereo niedrig</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stereo hoch</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>Bitte mehrere gleich große Bilder mit überlappenden Sichtfeldern wählen, um ein zusammengesetztes Panorama oder ein hochaufgelöstes Bild zu erzeugen.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>Bitte mehrere gleich große Bilder wählen, die in verschiedenen Fokusebenen aufgenommen wurden, um sie per Fokus-Stacking zu vereinen.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>Bitte mehrere gleich große Bilder wählen, die mit verschiedenen Belichtungen aufgenommen wurden, um ein Bild mit Details in Lichtern und Schatten zu erzeugen.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Zielfarbe</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Konturbreite</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabelle</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>Testbild:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>Betriebsanzeige</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>Fensterheizung</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>Testbildmodus </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>HVR in TIF extrahieren</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>Bitte ein Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>Bitte ein gültiges Verzeichnis wählen</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>Keine HVR-Dateien gefunden</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Umwandlung läuft...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>Umwandlung von %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>Abgebrochen. Erfolgreich: %1, fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>Fertig. Erfolgreich: %1, fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>Binning-Modus:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>Erweiterter DR</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>Ist der erweiterte Dynamikumfang aktiv
und wird Binning verwendet, wird die Bittiefe
des Bildes auf 32 Bit erweitert, damit die
Summe der Pixel nicht überläuft.
32-Bit-Modus ist aktiv. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>Objektivrevolver konfigurieren</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>Pixel gesamt</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>Einheit/Pixel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Der Name ist bereits vorhanden, bitte einen anderen Namen eingeben!</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>Soll die Kalibrierung wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>INI-Datei(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>Kalibriertabelle laden</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>Kalibriertabelle speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>Die Datei %1 enthält keine Kalibriertabelle.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Der Name ist bereits vorhanden, bitte einen anderen Namen eingeben!</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>Länge und Pixelzahl der Kalibrierung dürfen nicht null sein.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>Erfolgreich übernommen!</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Helligkeit:</translation>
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
        <translation>Schärfe:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>Klarheit:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>Aufnahmeeinstellung</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>Verbessertes Bild speichern</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>Detailverstärkung:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>Rauschunterdrückung:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Auto-Min.</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>Auto-Max.</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Std.-Abw.:</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>Ignorieren:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>Rotkanal des Weißabgleichs geändert</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>Grünkanal des Weißabgleichs geändert</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>Blaukanal des Weißabgleichs geändert</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Setze </translation>
    </message>
    <message>
        <source> To </source>
        <translation> auf </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>Setze Auto-Tonwert auf Aus</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>Setze Auto-Tonwert links auf Ein</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>Setze Auto-Tonwert rechts auf Ein</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>Setze Auto-Tonwert auf Ein</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> auf Keine Korrektur</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> auf Bildaufnahme</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> auf Berechnung und Korrektur</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> auf Korrektur</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> auf Aus</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> auf Ein</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>Fokussierung läuft</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>Fokussierung abgeschlossen</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>Defokussiert</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>Wasserkühlung</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Bitte sicherstellen, dass der Wasserkühler ordnungsgemäß arbeitet, sonst wird der Lüfter nach einigen Minuten wieder eingeschaltet, um eine Überhitzung der Kamera zu vermeiden.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>Schrittweite:</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>Kameratyp auswählen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Übernehmen</translation>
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
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>Kamera erfolgreich verbunden – viel Freude mit </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>Klassen gesamt:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>Anzahl gesamt:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>Klassenzählung_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>Der Klassenname ist bereits vorhanden.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>Koordinatenachsen(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>Kurven(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>Schnellwerkzeuge</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>Statusanzeige</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>Anwendungstyp auswählen:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Physik</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>Darstellungsmodus auswählen:</translation>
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
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Vorschaufenster</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Die Einstellung wird nach einem Neustart der Anwendung wirksam.</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Umrechnungsformel:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>Umrechnungsformel konfigurieren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>Die Umrechnungsformel ist ungültig.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>Das Bild ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>Nicht genügend Speicher, um das Bild zu öffnen.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Maske wählen</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>Maskenbereich festlegen</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Start X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Start Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Transparenz:</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>Kreuzstil</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Punktlinie</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>Kreuzlänge</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>Fangbox-Länge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>Dunkelbildkorrektur-Assistent</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>Bitte die Kamera abdunkeln, die Anzahl der Bilder wählen und dann auf „Korrigieren“ klicken, um die „Dunkelbildkorrektur“ zu aktivieren.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Geräte</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>Allgemeine Ansicht</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>Physikalische Ansicht</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>2D-Ansicht mit Peak-Beschriftung</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>2D-Ansicht</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>Anzahl Peaks:</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>X-Achse konfigurieren</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Umrechnungsformel:</translation>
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
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Pixelnummer</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>Pixelnummer</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>Namenspräfix</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Name anzeigen</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>Datentypname anzeigen</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Strichlinie</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Punktlinie</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>Grafikfarbe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>Verbindungslinie</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>Grafikname</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>Keine Grafik ausgewählt. Der Grafikname kann nicht bearbeitet werden.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (Live)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stereo niedrig</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stereo hoch</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>Bitte Passwort eingeben:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>Passworthinweis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>Falsches Passwort.</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>Bereich </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>Hohe Dynamik</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>Hohe Verst.</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>Niedrige Verst.</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>Hohe Verstärkung_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>Niedrige Verstärkung_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Hohe Empfindlichkeit</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>Hohe Dynamik_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>Hohe Verstärkung_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>Niedrige Verstärkung_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>Hohe Verstärkung_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Hohe Geschwindigkeit</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>Global Reset</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>Global Reset (HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>Global Reset (H.Speed)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>Hohe Verstärkung</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>Niedrige Verstärkung</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Rauscharm</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>Verst.-Modus:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Verstärkung:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>Belichtung:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE einmalig</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Auto-Belichtung konfigurieren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Zielwert:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Belichtungszeit:</translation>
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
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>Tiefe:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>Verschluss:</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>Parameter max.: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>Setze Belichtungsmodus auf </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Setze </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>Auflösung </translation>
    </message>
    <message>
        <source>To </source>
        <translation>auf </translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>Nicht mehr anzeigen.</translation>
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
        <translation>Das Bild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Bereichsauswahl</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>Auto-FVB</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>Die Beschleunigung braucht ein Band von mindestens 4 Zeilen.</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Dieser Computer</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>Sollen wirklich alle Bilder geschlossen werden?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Löschen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Umbenennen fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Schließen </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>Vergleich speichern</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>In HVR extrahieren</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>In TIF extrahieren</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Bildinformationen</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>Flat-Field-Assistent</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>Bitte einen leeren Hintergrundbereich einstellen und dann auf „Weiter“ klicken.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>Die Kamera hat die Flat-Field-Kalibrierung nicht rechtzeitig beendet. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>Bitte den Hintergrund wechseln und auf „OK“ klicken, um die Flat-Field-Korrektur abzuschließen.</translation>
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
        <translation>Kontinuierlicher Fokus</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>Einmal-AF</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>Fokusposition:</translation>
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
        <translation>C-Mount</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>Aktuelle Messungen speichern?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>Alle Messdaten werden gelöscht!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>Bildintegration/3D-Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Zeit:</translation>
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
        <translation>Bildintegration</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>3D-Entrauschen</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Nicht genügend Speicher zum Speichern des Bildes!</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>„%1“ konnte nicht geschrieben werden; die Aufnahme wurde beendet.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>Nicht genügend Speicherplatz auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>Aufzeichnung fehlgeschlagen. Der Anhängemodus konnte nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>Aufzeichnung fehlgeschlagen. Die Datei konnte nicht angelegt werden, das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>Speichern fehlgeschlagen. Die Gesamtzeit muss größer als die Belichtungszeit sein.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>Aufnahme abgeschlossen.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>Nicht geschriebene Bilder: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>Verworfene Bilder, Schreibpuffer voll: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Das Bild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>Das Video „%1“ spielt mit %2 Bildern pro Sekunde; seine Bilder kamen mit %3.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>Übersprungene Bilder, die Speicherung hatte keinen Platz für sie: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>%1 Bilder übersprungen: die Speicherung konnte mit der Kamera nicht Schritt halten.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>Nur %1 der %2 gewünschten Bilder werden aufgenommen: mehr passen nicht in den freien Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>Nur %1 der %2 gewünschten Bilder werden aufgenommen: mehr passen nicht auf den Datenträger, auf den gespeichert wird.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>In „%1“ behaltene Bilder: %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>Das unvollständige Video „%1“ wurde entfernt.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>Die Kamera wurde getrennt; die Aufnahme wurde beendet.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>Aufgenommene Bilder: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>Nicht genügend Speicherplatz auf dem Datenträger; die Aufnahme wurde beendet.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>Die Kamera bietet das Speichern von „%1“ nicht an; die Aufnahme wurde beendet.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>Aufzeichnung fehlgeschlagen. Die Kamera bietet keine Videoaufzeichnung an.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>Die Kamera wurde getrennt; die Aufnahme wurde nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>Die Annotationsdatei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>Die Datei ist keine gültige Annotationsdatei (Anzahl der Ebenen).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>Die Annotationsdatei ist beschädigt (Ebene %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>Die Annotationsdatei ist beschädigt (Ebene %1, Grafik %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>Die Annotationsdatei ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>Grafik %1 der Ebene „%2“ übersprungen: kein Messwerkzeug des Typs %3 geladen.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>Betriebsmodus:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>Zeilenrate:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Belichtungszeit:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>TDI-Stufen P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>Scanrichtung:</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>Pixelformat:</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Triggermodus:</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>Analoge Verstärkung:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>Digitale Verstärkung:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>Setze %1 auf %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>Setze %1 auf Ein</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>Setze %1 auf Aus</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>%1 erfolgreich ausgeführt</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Setze %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>Echtzeit-Speicherung</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>Nach TXT exportieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>Messdaten_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>Linienanzahl</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>Linienabstand</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Strichlinie</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Punktlinie</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>Der Arbeitsspeicher ist voll. Wird weitergearbeitet, etwa gemessen, gestitcht oder EDF berechnet, können die Ergebnisse möglicherweise nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>Empfohlene Wege, Arbeitsspeicher freizugeben:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. Miniaturansichten bereinigen;</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. Andere Anwendungen schließen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Kamerainformationen</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Dateiversion</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>Prozesstyp</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>Bitte warten, die Kameraverbindung wird aktualisiert.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Gerät hinzugefügt</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Gerät entfernt</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>Nach der Aufnahme in TIF umwandeln</translation>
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
        <translation>HVR-Konfiguration</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>Große Bilder unterstützen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Bitte zwei oder mehr Bilder wählen.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Die Bildgrößen stimmen nicht überein. Bitte Bilder gleicher Größe wählen.</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>Ein Ordner kann nicht in sich selbst eingefügt werden.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>Einfügen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Löschen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Umbenennen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>Neuer Ordner konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Helligkeit:</translation>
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
        <translation>Sättigung:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Schärfe:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>Bildaufnahme</translation>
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
        <translation>HVR-Konfiguration</translation>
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
        <translation>JPG-Konfiguration</translation>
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
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Farbe: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extrahieren</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>Bitte eine Datei wählen</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>Iterationen:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>Kerngröße:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>Zu wenig Speicher für die Dekonvolution!</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Berechnung läuft</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>Quellbilder wählen</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Überlagern</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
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
        <translation>Farbkomposition</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>Kein Bild ist markiert. Markieren Sie zuerst die Quellbilder an ihren Miniaturansichten.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>32-Bit-Tiefenskala:</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Größe:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Bereich:</translation>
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
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>Pixelwerte exportieren</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Std.-Abw.:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>Pixelwert</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>Zurück zur Kamera</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>Kein Bildverlust.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>Verlorene Bilder: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Nicht genügend Speicher zum Speichern des Bildes!</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>Segmentierung</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>Auto hell</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>Auto dunkel</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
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
        <translation>Morphologische Verarbeitung</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>Löcher füllen</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zählung neu starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>Die Region ist leer: zurückgehen und sie auf das Bild zeichnen oder Alle wählen.</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>Glättungsart:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>Radius: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>Gauß-Weichzeichner</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>Boxfilter</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>Medianfilter</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>Hintergrundbild:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Referenzbild:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Objektzählung</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>Das Benutzerhandbuch ist auf diesem Computer nicht installiert:
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>Kein Programm konnte das Benutzerhandbuch öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>Horizontal (H):</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>Vertikal (V):</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>JPG-Konfiguration</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>Sprache (wirksam nach einem Neustart der Anwendung)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Spracheinstellung</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Die Einstellung wird nach einem Neustart der Anwendung wirksam.</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>Ebenenname: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>Dieser Ebenenname ist bereits vergeben.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>Messungen beim Start speichern</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Neue Ebene</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Ebene umbenennen</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>Die Hintergrundebene kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>Die aktuelle Ebene kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>Die Messungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>Netzfrequenz</translation>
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
        <translation>Setze </translation>
    </message>
    <message>
        <source>To </source>
        <translation>auf </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>Fluo_Intensitätsdaten_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>Die Kamera konnte ihre Aufnahme nicht starten: kein Livebild.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>Verbindung hergestellt.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>Verbindung fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Bildarithmetik</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>Messablauf</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallele</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Senkrechte</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>Kreis (Radius)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>Kreis (3 Punkte)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>Kreis (Durchmesser)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>Konzentrische Kreise</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>Winkel (3 Punkte)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>Winkel (4 Punkte)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>Doppelkreis (4 Punkte)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>Doppelkreis (6 Punkte)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>H-Linie</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>Linie (3 Punkte)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>Mehrpunktlinie</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Rundheit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>Hauptachse</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>Nebenachse</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Exzentrizität</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>X-Koordinate</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Y-Koordinate</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Rücksetzen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>„%1“ kann kein Gruppenname sein. Bitte einen einfachen Namen ohne „/“ oder „\“ verwenden, der nicht mit „.“ beginnt.</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>Speichereinstellungen exportieren</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>Speichereinstellungen importieren</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>Die Datei %1 enthält keine Messeinstellungen.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Kombiniert</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>Messungen löschen</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>Sollen wirklich alle Messungen gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabelle Objektzählung</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Klassenzählung</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Kalibriertabelle</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>Geräte aktualisieren</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Keine Kamera</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>Kameraliste wird aktualisiert ...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>Verlorene Bilder</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Messpegel:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Zielpegel:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Auto-Belichtung konfigurieren</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Vorlage anwenden</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Istwert</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Messablauf</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>Der Name ist bereits vorhanden. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>Die Vorlage %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>Soll die Messablauf-Vorlage wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% bestanden.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>Messablauf_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>Kanalzyklus:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>Anzahl Spuren:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>Grafik-Namenspräfix</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>Datentyp-Namenspräfix</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>Sichtbarkeit:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>Stream-Eigenschaften</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>Zähler: %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>Zieldaten-Einstellungen:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>Ziele zeichnen</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zählung neu starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>AutoZählung_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>In der Region wurden keine Objekte gefunden. Eine andere Region oder Segmentierung versuchen (Auto hell findet helle Objekte auf dunklem Grund).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>Alle gefundenen Objekte liegen außerhalb der Datenbereiche.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>Alle gefundenen Objekte berühren den Bildrand und werden ausgelassen (Randobjekte einbeziehen behält sie).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>Die Segmentierung hat den Grund als Objekt erkannt. Die andere automatische Segmentierung wählen: Auto hell findet helle Objekte auf dunklem Grund, Auto dunkel dunkle Objekte auf hellem Grund.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>Anzeige:</translation>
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
        <translation>Trennmodus</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>Automatisch trennen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>Nicht trennen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>Randobjekte einbeziehen</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zählung neu starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Rundheit</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Mittelpunkt X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Mittelpunkt Y</translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation>Hauptachse</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>Nebenachse</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>Mittlerer Grauwert</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>Max. Grauwert</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>Min. Grauwert</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>Bild Objektzählung</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabelle Objektzählung</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statistik Objektzählung</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Rücksetzen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>Höchstens 50 Gruppen speicherbar!</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>Ungültiger Gruppenname!</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Parameterpfad wählen</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>Passworthinweis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>Bitte ein Passwort eingeben!</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>Bitte einen Passworthinweis eingeben!</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>Akkumulieren</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>Energie:</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>Erkennungsbereich:</translation>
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
        <translation>Nr.</translation>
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
        <translation>Counts</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Std.-Abw.</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Bild speichern unter...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>Das Bild konnte nicht nach %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Hintergrund subtrahieren</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>Bitte zuerst ein Bild öffnen.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>Referenzbild</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>Bitte zuerst das %1 wählen.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>Das %1 %2 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>Das %1 %2 (%3) passt nicht zum Bild (%4).</translation>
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
        <translation>Bild-Stitching</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>Gewählte Bilder: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Bitte zwei oder mehr Bilder wählen.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Die Bildgrößen stimmen nicht überein. Bitte Bilder gleicher Größe wählen.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Das Bild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>Die Bilder unterscheiden sich in Bittiefe oder Farbe. Bitte Bilder einer Art wählen.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>Die Bilder sind zu klein: Jede Seite muss mindestens 32 Pixel lang sein.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>Das Live-Stitching läuft. Bitte zuerst beenden.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>Das Bild %1 überlappt nicht mit den vorherigen Bildern und kann nicht angefügt werden.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>Die Bilder konnten nicht zusammengeführt werden.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>Bilder werden zusammengeführt...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>3D-Rauschen:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>Flat-Field-Kalibrierung:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Assistent</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>Dunkelbildkorrektur:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Parameterpfad wählen</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>BIN-Dateien(*.bin);;Alle Dateien(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluoreszenz</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Industrie</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>Bildinformationen</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>Einheit: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>Horizontale Steigung</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>Vertikale Steigung</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>Statische Steigung</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>Rollende Steigung</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>Abwärts-Aufwärts-Zyklus</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>Zeilenverzögerung</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>Spalthöhe</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>Aus (Wasserkühlung)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Lüfter %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>Belichtungsbeginn</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>Ausleseende</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>Globale Belichtung</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Trigger bereit</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>Messwerkzeug</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>Messebene</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Kalibriertabelle</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Messablauf</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>Werkzeugeigenschaften-Gruppe</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>Linienprofil</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>Falschfarben</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Farbkomposition</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>Erweiterte Verarbeitung</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>Manuelle Klassenzählung</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Klassenzählung</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarisierung</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>Filtern/Extrahieren/Invertieren</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabelle Objektzählung</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statistik Objektzählung</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>Dekonvolution</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Kamerastatus</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Dateispeicherung</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>Verzögerte Aufnahme</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>Belichtungssteuerung</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>GenICam-Steuerung</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>Benutzerparameter-Gruppe</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>Hintergrundkorrektur</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histogramm (Live)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (Live)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Bild-Stitching (Live)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>Dunkelfeld-/Fluoreszenzbildgebung</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>Trigger-Eingang</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>Trigger-Ausgang</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>Bildverarbeitung</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>Binning</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>Zusatzeinstellungen</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>Rolling-Shutter-Steuerung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>Vorverarbeitung</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>ROI-Analyse</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>Kamera-Protokoll</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>Volles vertikales Binning</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>Mehrspur</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>Photonenzählung</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Spektrale Fokussierung</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Hintergrund subtrahieren</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>Das Hintergrundbild passt nicht!</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>Die Hintergrundbilddatei existiert nicht!</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>Das Referenzbild passt nicht!</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>Die Referenzbilddatei existiert nicht!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>Zeicheneigenschaften</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>Spektrum-Eigenschaften</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>Spektrum speichern</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>Pixeltakt</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Auto-Belichtung</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>Auto-Tonwert</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>globale Verstärkung</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>Histogramm </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>aktuellen Kanal</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>Bildverbesserung</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>Defektpixelkalibrierung</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>Flat-Field-Kalibrierung</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>Neustart der Langzeitbelichtung</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>Datenformat</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>Dynamikbereichskorrektur</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Schwarzabgleich</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>Mehrkamerabetrieb</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>Netzfrequenzmodus</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>Drehung um 90° nach rechts</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>USB-LED</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>Schwarzwert-Offset</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>Autofokus-Status</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>PGA-Verstärkung des Sensors</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>Modus der automatischen Belichtungszeit</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>Summen-Binning</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>Mittelwert-Binning</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>C-Mount-Fokusmodus</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>Fensterheizung</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>Status der Auto-Belichtung</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>Status des automatischen Weißabgleichs</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>Testbildmodus</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>Sensor-Reset</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>hohe PGA-Verstärkung</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>niedrige PGA-Verstärkung</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>Pixeltakt 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>Pixeltakt 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>Auto-Tonwert-Stufe</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>Überlappungsmodus der Belichtung</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>Kamerazustand</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>Rolling-Scan-Modus</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>Rolling-Scan-Zeilenverzögerung</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>Rolling-Scan-Spalthöhe</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>Rolling-Scan-Richtung</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>Rücksetzen der Rolling-Scan-Richtung</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Gegenlichtkompensation</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>elektronische Entnebelung</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>Starklichtunterdrückung</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>Speichern der Kameraparameter</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>Laden der Kameraparameter</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>Kamera-ISP</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschluss</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>Signalfilter</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>Art der Auto-Belichtung</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>Art des automatischen Weißabgleichs</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>Kalibrierstufe der Defektpixel</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>HDR-K-Wert</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>Tonwert links</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>Tonwert rechts</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>Kanalverstärkung</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>Farbmatrix</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>Schwarzwert bei hoher Verstärkung</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>Schwarzwert bei niedriger Verstärkung</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>Stufe der 3D-Rauschunterdrückung</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>Fokusposition</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>GPS-Nutzung</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Umgebungsfeuchte</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>automatische Temperaturregelung</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>mittleren Grauwert</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>Schwelle des mittleren Grauwerts</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>Schwelle der Bildverbesserung</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>Parameter der Bildverbesserung</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>maximale Belichtungszeit</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>minimale Belichtungszeit</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>maximale Verstärkung</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>minimale Verstärkung</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>Entnebelungsparameter</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>ignorierten Anteil beim Auto-Tonwert</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>Ende der Eigenschaften</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>Messpegel</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Schriftfamilie</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Punktgröße</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Unterschneidung</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>Export bei Aufnahme</translation>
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
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Std.-Abw.:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>SNR:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>Volle Größe</translation>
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
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>Setze ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>Setze ROI auf volle Größe</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>Mehrfach-ROI</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>Es können höchstens 256 ROIs ausgewählt werden!</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>Die ausgewählten ROIs überlappen sich!</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>Manuell:</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>Schnell-ROI</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>ROI setzen</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Start X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Start Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>Volle Größe</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Zählung neu starten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>Zum Zeichnen eines Rechtecks über das rechte Bild ziehen oder auf zwei seiner Ecken klicken.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>Um einen Bereich des rechten Bildes herum ziehen, oder klicken, die Maus um ihn herum bewegen und erneut klicken.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Probenname:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notizen:</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Berichtsvorlagen:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Probenname:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Bildname:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Klassenzählung</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>Bericht_1Bild</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>Zeilenverzögerung:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>Spalthöhe:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>Rollgeschwindigkeit:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/Zeile</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>Ausleserichtung:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>Ausleserichtung zurücksetzen:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>Einheitenabstand</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>Linealhöhe</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>Linealbreite</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>Linealfarbe</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>Linealschrift</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>In RAM</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>Auf Festplatte</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>Bilder pro Stapel:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>RAM-Puffer:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>Kapazität Aufnahmepuffer:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>Status Aufnahmepuffer:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>Kapazität Schreibpuffer:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>Status Schreibpuffer:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>B.</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>Maßstab anzeigen</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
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
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientierung</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Textschrift</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Kein Hintergrund</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>Bitte eine Datei wählen</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>In CSV umwandeln</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>DPI ändern</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>Ziel-DPI:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Messdaten</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Klassenzählung</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Bericht_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>Die Berichtsvorlage %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>Diese Berichte konnten nicht geschrieben werden:
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Keine Kamera</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Dateivorschau</translation>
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
        <translation>Firmware-Seriennr.</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>SDK-Seriennr.</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histogramm (Live)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Bild-Stitching (Live)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (Live)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>Zu wenig Speicher für das Bild-Stitching!</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>Zu wenig Speicher für die EDF-Berechnung!</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>Bitte die Belichtungszeit unter 50 ms halten und den Tisch langsam bewegen!</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>Erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>Die Speicherauslastung ist zu hoch. (Speicher &gt; freier Speicher oder Auslastung &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>Weiteres Stitching kann zu einem unerwarteten Programmabbruch führen.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>Empfehlung:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. Auf „Speichern“ klicken, um das zusammengesetzte Bild zu speichern.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. Andere laufende Programme schließen, um Speicher freizugeben.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>Das Bild (%1 x %2) ist zu klein für %3 Pyramidenebenen: Jede Seite braucht mindestens %4 Pixel.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>Es läuft bereits eine Instanz. Soll der Prozess beendet werden?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>Counts</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>Pos.: </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>Wert: </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>Pixelnummer</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>Serienposition</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Counts</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>Fokussierhilfe</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>Fadenkreuzlinien</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>Spektralauswahl</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>Messposition:</translation>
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
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>Anteil des Freiraums über der Spektrallinie</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>Spektrallinien-Eigenschaften</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>Spektrallinienfarbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>Peak-Eigenschaften</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>Peak-Größe</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Peak-Farbe</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Spektrale Fokussierung</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Textschrift</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Strichlinie</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Punktlinie</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>Pixelwert</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Hintergrund subtrahieren</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Öffnungspfad wählen</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>Überlappungsbreite:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>Überlappungs-Datenanteil:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>SPE-Datei öffnen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>Die Spektren konnten nicht zusammengefügt werden: Jede aufgeführte Datei muss ein lesbares Spektrum sein, und jede Überlappungsbreite muss in beide verbundenen Spektren passen.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Pixelnummer</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluoreszenz</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>Neuen Farbstofftyp hinzufügen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     Farbe:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>Als Farbstoff anlegen</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>Eigene:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>Stitching (Live)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>Freier Speicher:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>Speicherauslastung:</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Hintergrund subtrahieren</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>Hintergrundbild: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Referenzbild:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>TIFF-Dateien(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>HVR-Dateien(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Öffnungspfad wählen</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>Kühlertemp.:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Aktuell:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Lüfterstatus</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>Lüfterstatus:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>Wasserkühlung</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Bitte sicherstellen, dass der Wasserkühler ordnungsgemäß arbeitet, sonst wird der Lüfter nach einigen Minuten wieder eingeschaltet, um eine Überhitzung der Kamera zu vermeiden.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Setze </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>Lüfterstatus </translation>
    </message>
    <message>
        <source>To </source>
        <translation>auf </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>TEC-Status</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>Bitte bestätigen, dass sich die Kamera in der Vakuumkammer befindet.</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>Es besteht Beschlaggefahr.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>Temperaturalarm</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>Die Kameratemperatur ist zu hoch. Bitte die Umgebung der Kamera prüfen und die Kamera so bald wie möglich ausschalten!</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Berichtsvorlagen:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Stapelexport</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Bildname:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>Stapelexport </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>Die Standardvorlage kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Bericht_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Textschrift</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Text bearbeiten</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>Intervall:</translation>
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
        <translation>Als Einzelbilder</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>Als Video</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>Soll das Fenster wirklich geschlossen werden?</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>Standard (überlappend)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>Standard (nicht überlappend)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>Software-Trigger</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>Ausgabemodus:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Trigger bereit</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Flanke:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>Verzögerung:</translation>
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
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Setze </translation>
    </message>
    <message>
        <source>To </source>
        <translation>auf </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>Trigger-Ausgangsport </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>Trigger-Ausgangsart </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>Trigger-Ausgangsflanke </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Auslösen</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>Triggerpegel:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>Bilder/Signal:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>Belichtung:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Zeitgesteuert</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Flanke:</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Fallend</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Steigend</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>Verzögerung:</translation>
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
        <translation>Signalfilter:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Setze </translation>
    </message>
    <message>
        <source>To </source>
        <translation>auf </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>Triggermodus </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>Belichtungsmodus </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>Flanke </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>Belichtungszeit (Priorität)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>Verstärkung (Priorität)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>Max. Belichtungszeit:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>Bereich: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>Max. Verstärkung:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Messpegel:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Zielpegel:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Auto-Belichtung konfigurieren</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>Bereich: [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>Wiedergaberate</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>Video-Konfiguration</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>Vollbild (unkomprimiert)</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Videoaufnahme</translation>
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
        <translation>Auto-Stopp</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnen</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>Tonaufnahme</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
        <translation>Anpassung (Live)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Objektzählung</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Schwarzer Hintergrund</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Bild speichern unter...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>Vergleich schließen</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>Bild</translation>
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
        <translation>Counts</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>Bereichs-Weißabgleich</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>Farbtemp.:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Schwarzabgleich</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>Dateiverzeichnis anzeigen</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>DPI ändern</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>In CSV umwandeln</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
</context>
</TS>