<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni su...</translation>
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
        <translation>Registrazione: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>Su disco: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>Conversione in TIF: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>Tempo totale: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>Ritardo: </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>Scartati: </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>Usa percorso fisso</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>Scegli con finestra</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>Fotogrammi:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Tempo totale:</translation>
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
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>Salva l'immagine regolata</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>Metadati immagine</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>Mantieni anteprima live</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>Continua ad aggiornare l'anteprima live durante l'acquisizione</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>Conv. profondità</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>Converti 9~15 bit in 16 bit</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>Scegli il percorso di acquisizione</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>Il nome del file non può contenere
nessuno dei caratteri seguenti:\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>Inserire un nome di tipo.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Il nome esiste già.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>Nome del tipo di colorante: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Unione di immagini</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Unione</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>Profondità di campo estesa</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>Gamma dinamica elevata</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>Qualità EDF:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stereo bassa</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stereo alta</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>Selezionare più immagini della stessa dimensione con campi visivi sovrapposti per creare un panorama unito o un'immagine ad alta risoluzione.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>Selezionare più immagini della stessa dimensione acquisite a diverse profondità di fuoco per il focus stacking.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>Selezionare più immagini della stessa dimensione acquisite con esposizioni diverse per ricostruire un'immagine con dettagli nelle luci e nelle ombre.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Colore oggetti</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Spessore contorno</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabella</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>Immagine di prova:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>Spia di funzionamento</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>Riscaldamento finestra</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>Modalità immagine di prova </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>Elaborazione batch</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>Estrai HVR in TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>Selezionare una cartella</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>Selezionare una cartella valida</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>Nessun file HVR trovato</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Conversione in corso...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annullamento in corso...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>Conversione di %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>Annullato. Riusciti: %1, non riusciti: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>Completato. Riusciti: %1, non riusciti: %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Orizzontale:</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>Verticale:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>Modalità binning:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>DR estesa</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>Con la gamma dinamica estesa attiva
e il binning in uso, la profondità
dell'immagine viene estesa a 32 bit per
lasciare margine alla somma dei pixel.
Modalità a 32 bit attiva. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>Configurazione revolver motorizzato</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>Pixel totali</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>Unità/pixel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Il nome esiste già, inserirne un altro!</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>Eliminare la calibrazione?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>File INI(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>Carica tabella di calibrazione</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>Salva tabella di calibrazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>Il file %1 non contiene una tabella di calibrazione.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Disegna</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Lunghezza:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Il nome esiste già, inserirne un altro!</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>La lunghezza o i pixel della calibrazione non possono essere zero.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>Applicato correttamente!</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>Tonalità:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Luminosità:</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>Chiarezza:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>Regolazione di scatto</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>Salva immagine migliorata</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>Miglioramento dettagli:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>Riduzione rumore:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Min. auto</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>Max. auto</translation>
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
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Conteggio:</translation>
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
        <translation>Media:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Dev. std.:</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>Ignora:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logaritmico</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>Canale rosso del bilanciamento del bianco modificato</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>Canale verde del bilanciamento del bianco modificato</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>Canale blu del bilanciamento del bianco modificato</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Imposta </translation>
    </message>
    <message>
        <source> To </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>Imposta livelli automatici su Disabilitato</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>Imposta livello sinistro automatico su Abilitato</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>Imposta livello destro automatico su Abilitato</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>Imposta livelli automatici su Abilitato</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> su Nessuna correzione</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> su Acquisizione immagini</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> su Calcolo e correzione</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> su Correzione</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> su Disabilitato</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> su Abilitato</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>Messa a fuoco in corso</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>Messa a fuoco completata</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>Sfocato</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>Raffreddamento ad acqua</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Verificare che il circolatore d'acqua funzioni correttamente, altrimenti dopo alcuni minuti la ventola verrà riaccesa per evitare di danneggiare la telecamera.</translation>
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
        <translation>Incremento:</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>Seleziona tipo di telecamera</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisizione</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>Impossibile aprire l'immagine.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>Telecamera connessa correttamente. Buon lavoro con </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>Classi totali:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>Conteggio totale:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>ConteggioClassi_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>Il nome della classe esiste già.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>Assi coordinati(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>Curve(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>Carta colori</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>Strumenti rapidi</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>Modulo di stato</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>Selezionare il tipo di applicazione:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Fisica</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>Selezionare la modalità di visualizzazione:</translation>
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
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Finestra di anteprima</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>L'impostazione avrà effetto dopo il riavvio dell'applicazione.</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Formula di conversione:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>Configurazione formula di conversione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>La formula di conversione non è valida.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>L'immagine è troppo grande per essere aperta.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>Memoria insufficiente per aprire l'immagine.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>Impossibile salvare l'immagine.</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Seleziona maschera</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>Imposta area e coordinate della maschera</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Inizio X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Inizio Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Trasparenza:</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>Stile croce</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>Lunghezza croce</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>Dimensione riquadro di selezione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>Procedura guidata dark frame</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>Oscurare la telecamera, scegliere il numero di fotogrammi e fare clic sul pulsante "Correggi" per attivare la "Correzione dark frame".</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivi</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>Vista generale</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>Vista fisica</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>Vista 2D con etichette dei picchi</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>Vista 2D</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>Vista 3D</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>Numero di picchi:</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>Configurazione asse X</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Etichetta:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Formula di conversione:</translation>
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
        <translation>Applica</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Numero di pixel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Lunghezza d'onda</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>Numero di pixel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Lunghezza d'onda</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>Prefisso nome</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Mostra nome</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>Mostra nome tipo di dato</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>Colore grafica</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>Linea di richiamo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>Nome grafica</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>Nessuna grafica selezionata. Impossibile modificare il nome della grafica.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (live)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Stereo bassa</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Stereo alta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>Inserire la password:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>Suggerimento password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>Password errata.</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>Area </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>Alta dinamica</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>Guadagno alto</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>Guadagno basso</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>Guadagno alto_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>Guadagno basso_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Alta sensibilità</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>Alta dinamica_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>Guadagno alto_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>Guadagno basso_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>Guadagno alto_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Alta velocità</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>Reset globale</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>Reset globale (HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>Reset globale (alta vel.)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>Guadagno alto</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>Guadagno basso</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Basso rumore</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>Mod. guadagno:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Guadagno:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>Esposizione:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE singola</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configurazione esposizione automatica</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Valore target:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Tempo esp.:</translation>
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
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>Bit:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>Fotogrammi/s:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>Otturatore:</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>Massimo parametro: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>Imposta modalità esposizione a </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Imposta </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>risoluzione </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
</context>
<context>
    <name>ExtendAboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>Non mostrare più.</translation>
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
        <translation>Impossibile leggere l'immagine %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Selezione area</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>FVB auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>Basso:</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>L'accelerazione richiede una banda di almeno 4 righe.</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Questo PC</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>Impossibile aprire l'immagine.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>Chiudere tutte le immagini?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Eliminazione non riuscita.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Ridenominazione non riuscita.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Chiudi </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Chiudi tutto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>Salva confronto</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>Estrai in HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>Estrai in TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Info immagine</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>Procedura guidata flat field</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>Liberare l'area di sfondo, quindi fare clic sul pulsante "Avanti".</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>La telecamera non ha completato in tempo la calibrazione flat field. Riprovare.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>Cambiare lo sfondo e fare clic sul pulsante "OK" per completare la correzione flat field.</translation>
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
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>Messa a fuoco continua</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>AF singolo</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>Posizione di fuoco:</translation>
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
        <translation>Attacco C</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>Salvare le misure correnti?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>Tutti i dati di misura verranno eliminati!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>Integrazione fotogrammi/Riduzione rumore 3D</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Frame:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Tempo:</translation>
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
        <translation>Integrazione</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>Riduz. rumore 3D</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>Salvataggio immagine</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Memoria insufficiente per salvare l'immagine!</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>Impossibile scrivere "%1"; l'acquisizione è stata interrotta.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>Spazio su disco insufficiente.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>Registrazione non riuscita. Impossibile impostare la modalità di accodamento.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>Registrazione non riuscita. Impossibile creare il file: dimensione del fotogramma troppo grande.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>Salvataggio non riuscito. Il tempo totale deve essere maggiore del tempo di esposizione.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>Acquisizione completata.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>Fotogrammi non scritti: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>Fotogrammi scartati, buffer di scrittura pieno: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Impossibile leggere l'immagine %1.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>Il video "%1" viene riprodotto a %2 fotogrammi al secondo; i suoi fotogrammi arrivavano a %3.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>Fotogrammi saltati, il salvataggio non aveva spazio per loro: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>%1 fotogrammi saltati: il salvataggio non ha tenuto il passo della fotocamera.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>Vengono acquisiti solo %1 dei %2 fotogrammi richiesti: la memoria libera non ne contiene di più.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>Vengono acquisiti solo %1 dei %2 fotogrammi richiesti: il disco di salvataggio non ne contiene di più.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>Fotogrammi conservati in "%1": %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>Il video incompleto "%1" è stato rimosso.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>La telecamera è stata scollegata; l'acquisizione è stata interrotta.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>Fotogrammi acquisiti: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>Spazio su disco insufficiente; l'acquisizione è stata interrotta.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>La fotocamera non consente di salvare "%1"; l'acquisizione è stata interrotta.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>Registrazione non riuscita. La fotocamera non consente la registrazione.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>La telecamera è stata scollegata; l'acquisizione non è stata avviata.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>Impossibile leggere il file di annotazioni.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>Il file non è un file di annotazioni valido (numero di livelli).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>Il file di annotazioni è danneggiato (livello %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>Il file di annotazioni è danneggiato (livello %1, grafica %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>Il file di annotazioni è danneggiato: %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>Grafica %1 del livello "%2" ignorata: nessuno strumento di misura di tipo %3 caricato.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Inserisci password</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>Modalità operativa:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>Frequenza di linea:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Tempo di esposizione:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>Stadi TDI P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>Direzione di scansione:</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>Formato pixel:</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Modalità trigger:</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>Guadagno analogico:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>Guadagno digitale:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>Imposta %1 a %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>Imposta %1 su Abilitato</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>Imposta %1 su Disabilitato</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>%1 eseguito correttamente</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Imposta %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>Salvataggio in tempo reale</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>Esporta in TXT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>Dati_misura_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>Impossibile aprire il file in scrittura!</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>Numero di linee</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>Intervallo linee</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Colore linee</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>La RAM è piena; continuando a lavorare (misure, unione o EDF) i risultati potrebbero non essere salvati.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>Per liberare RAM si consiglia di:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. Pulire le miniature;</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. Chiudere le applicazioni di terze parti.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Informazioni telecamera</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versione file</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data modifica</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>Tipo di processo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>SO</translation>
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
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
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
        <translation>Finestra</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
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
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>Attendere l'aggiornamento della connessione della telecamera.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Dispositivo aggiunto</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Dispositivo rimosso</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>Converti in TIF dopo l'acquisizione</translation>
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
        <translation>Configurazione HVR</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>Supporto immagini grandi</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccole</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grandi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Selezionare due o più immagini.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Le dimensioni delle immagini non corrispondono. Selezionare immagini della stessa dimensione.</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>Una cartella non può essere incollata in se stessa.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>Incolla non riuscito.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Eliminazione non riuscita.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Ridenominazione non riuscita.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>nuova cartella</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>Creazione cartella non riuscita.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Luminosità:</translation>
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
        <translation>Contrasto:</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Saturazione:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Nitidezza:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Soglia:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>Acquisizione immagine</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>Configurazione HVR</translation>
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
        <translation>Configurazione JPG</translation>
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
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Colore: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>Selezionare un file</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>Iterazioni:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>Dimensione kernel:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>Memoria insufficiente per la deconvoluzione!</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Calcolo in corso</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>Seleziona immagini sorgente</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Componi</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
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
        <translation>Composizione colori</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>Nessuna immagine è selezionata. Selezionare prima le immagini sorgente sulle loro miniature.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>Rotazione:</translation>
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
        <translation>Scala profondità 32 bit:</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Dimensione:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Intervallo:</translation>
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
        <translation>Applica</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>Esporta valori pixel</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Conteggio:</translation>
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
        <translation>Media:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Dev. std.:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Conteggi</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>Valore pixel</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>Torna alla telecamera</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>Nessun fotogramma perso.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>Fotogrammi persi: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>Salvataggio immagine</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Memoria insufficiente per salvare l'immagine!</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>Segmentazione</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>Auto chiaro</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>Auto scuro</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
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
        <translation>Elaborazione morfologica</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Dilata</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erodi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>Riempi fori</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Riavvia conteggio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>La regione è vuota: tornare indietro e disegnarla sull'immagine, oppure scegliere Tutto.</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>Tipo di smussatura:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>Raggio: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>Sfocatura gaussiana</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>Filtro box</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>Filtro mediano</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>Immagine di sfondo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Immagine di riferimento:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Conteggio</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni su...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>Il manuale utente non è installato su questo computer:
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>Nessun programma ha potuto aprire il manuale utente:
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>Orizzontale (H):</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>Verticale (V):</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>Configurazione JPG</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>Lingua (effettiva dopo il riavvio dell'applicazione)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Impostazione lingua</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>L'impostazione avrà effetto dopo il riavvio dell'applicazione.</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>Nome livello: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>Spiacenti, il nome del livello è già in uso.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>Salva misure all'avvio</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nuovo livello</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Rinomina livello</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>Spiacenti, il livello di sfondo non può essere eliminato.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>Spiacenti, il livello corrente non può essere eliminato.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>Impossibile salvare le misure.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>Frequenza di rete</translation>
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
        <translation>Imposta </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>Dati_intensità_fluo_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>La telecamera non ha potuto avviare l'acquisizione: nessuna immagine dal vivo.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>Connessione riuscita.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>Connessione non riuscita.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Aritmetica</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>Flusso di misura</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallela</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Perpendicolare</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilinea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>Cerchio (raggio)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>Cerchio (3 punti)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>Cerchio (diametro)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>Cerchi concentrici</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>Angolo (3 punti)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>Angolo (4 punti)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>Doppio cerchio (4 punti)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>Doppio cerchio (6 punti)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>Linea ad H</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>Linea (3 punti)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>Linea multipunto</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Rotondità</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimetro</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>Asse maggiore</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>Asse minore</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Eccentricità</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>Coordinata X</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Coordinata Y</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>"%1" non può essere un nome di gruppo. Usare un nome semplice senza "/" o "\" che non inizi con ".".</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>Esporta impostazioni di salvataggio</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>impostazioni_misura</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>Importa impostazioni di salvataggio</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>Il file %1 non contiene impostazioni di misura.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Ripristina eliminati</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinato</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dato</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>Cancella misure</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>Eliminare tutte le misure?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabella conteggio automatico</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Conteggio per classi</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabella di calibrazione</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>Aggiorna dispositivi</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Nessuna telecamera</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>Aggiornamento elenco telecamere...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Esportazione non riuscita.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Info immagine</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>Fotogrammi persi</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Livello di misurazione:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Livello target:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configurazione esposizione automatica</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nuovo modello</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Applica modello</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Effettivo</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Flusso di misura</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>Il nome esiste già. Salvare comunque?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>Impossibile salvare il modello %1.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>Eliminare il modello di flusso di misura?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% conformi.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>FlussoMisura_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>Inizio:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>Ciclo canali:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>Numero di tracce:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Fine:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>Prefisso nome grafica</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>Prefisso nome tipo di dato</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>Visibilità:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Proprietà dispositivo</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>Proprietà flusso</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>Contatore: %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>Impostazioni dati oggetti:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>Disegna oggetti</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Esporta report</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Riavvia conteggio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo di dato</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>ConteggioAuto_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Impossibile scrivere il report in %1.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>Nessun oggetto trovato nella regione. Provare un'altra regione o segmentazione (Auto chiaro trova oggetti chiari su fondo scuro).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>Tutti gli oggetti trovati sono al di fuori degli intervalli dei dati.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>Tutti gli oggetti trovati toccano il bordo dell'immagine e sono esclusi (Includi bordo li mantiene).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>La segmentazione ha preso lo sfondo per un oggetto. Scegliere l'altra segmentazione automatica: Auto chiaro trova oggetti chiari su fondo scuro, Auto scuro oggetti scuri su fondo chiaro.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>Visualizza:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>Modalità separazione</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>Separazione auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>Nessuna separazione</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>Includi bordo</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Riavvia conteggio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimetro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diametro</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Rotondità</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centro X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centro Y</translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation>Asse maggiore</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>Asse minore</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integrale</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>Valore di grigio medio</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>Valore di grigio max.</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>Valore di grigio min.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funzione</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>Immagine conteggio automatico</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabella conteggio automatico</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statistiche conteggio automatico</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Gruppo:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>È possibile salvare al massimo 50 gruppi!</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>Nome gruppo non valido!</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Sfoglia percorso parametri</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>Suggerimento password:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>Inserire una password!</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>Le password non coincidono!</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>Inserire un suggerimento per la password!</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>Accumulo</translation>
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
        <translation>Intervallo di riconoscimento:</translation>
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
        <translation>N.</translation>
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
        <translation>Conteggi</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Dev. std.</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Salva immagine con nome...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>Impossibile salvare l'immagine in %1.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Sottrazione sfondo</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>Aprire prima un'immagine.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>immagine di sfondo</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>immagine di riferimento</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>Scegliere prima l'%1.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>Impossibile leggere l'%1 %2.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>L'%1 %2 (%3) non corrisponde all'immagine (%4).</translation>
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
        <translation>Unione di immagini</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>Immagini selezionate: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Selezionare due o più immagini.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Le dimensioni delle immagini non corrispondono. Selezionare immagini della stessa dimensione.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Impossibile leggere l'immagine %1.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>Le immagini differiscono per profondità di bit o colore. Selezionare immagini dello stesso tipo.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>Le immagini sono troppo piccole: ogni lato deve misurare almeno 32 pixel.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>L'unione di immagini live è in corso. Interromperla prima.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>L'immagine %1 non si sovrappone alle immagini precedenti e non può essere unita.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>Impossibile fondere le immagini.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>Fusione delle immagini in corso...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Rumore 3D:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>Calibrazione flat field:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Procedura guidata</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>Correzione dark frame:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Fotogrammi:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Sfoglia percorso parametri</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>File BIN(*.bin);;Tutti i file(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescenza</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Industria</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>Info immagine</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>Unità: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>Pendenza orizzontale</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>Pendenza verticale</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>Pendenza statica</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>Pendenza rolling</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>Ciclo giù-su</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>Ritardo di linea</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>Altezza fenditura</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>Spento (raffreddamento ad acqua)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventola %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>Inizio esposizione</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>Fine lettura</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>Esposizione globale</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Trigger pronto</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>Strumento di misura</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>Livello di misura</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Righello</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dati di misura</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabella di calibrazione</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Flusso di misura</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>Gruppo proprietà strumenti</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>Profilo di linea</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>Pseudocolore</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Composizione colori</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>Elaborazione avanzata</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>Conteggio manuale per classi</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Conteggio per classi</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarizzazione</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>Filtra/Estrai/Inverti</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smussatura</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabella conteggio automatico</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Statistiche conteggio automatico</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>Deconvoluzione</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Stato telecamera</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Salvataggio file</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>Acquisizione ritardata</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>Controllo esposizione</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>Controllo GenICam</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>Gruppo parametri utente</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Registrazione video</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>Correzione sfondo</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Istogramma (live)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (live)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Unione di immagini (live)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>Campo scuro/Fluorescenza</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Controllo temperatura</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>Profondità di bit</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>Ingresso trigger</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>Uscita trigger</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>Elaborazione immagini</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>Binning</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>Impostazioni ausiliarie</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>Controllo rolling shutter</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>Pre-elaborazione</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-elaborazione</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>Analisi ROI</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>Registro telecamera</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>Binning verticale completo</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>Multitraccia</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>Conteggio di fotoni</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Messa a fuoco spettrale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Giunzione</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Sottrazione sfondo</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>L'immagine di sfondo non corrisponde!</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>Il file dell'immagine di sfondo non esiste!</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>L'immagine di riferimento non corrisponde!</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>Il file dell'immagine di riferimento non esiste!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>Proprietà di disegno</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>Proprietà dello spettro</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>Salvataggio dello spettro</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>clock dei pixel</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>profondità di bit</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>esposizione automatica</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>velocità ventola</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>livelli automatici</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>guadagno globale</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>istogramma </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>canale attivo</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>miglioramento</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>calibrazione pixel difettosi</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>riduzione rumore</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>calibrazione flat field</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>riavvio dell'esposizione lunga</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>formato dati</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>correzione della gamma dinamica</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Bilanciamento del nero</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>modalità immagine</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>modalità multicamera</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>modalità frequenza di rete</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>rotazione di 90° a destra</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>LED USB</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>marca temporale</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>offset del livello del nero</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>stato autofocus</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>guadagno PGA del sensore</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>modalità tempo di esposizione automatico</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>binning a somma</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>binning a media</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>modalità messa a fuoco attacco C</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>riscaldamento finestra</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>stato esposizione automatica</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>stato bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>modalità immagine di prova</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>reset del sensore</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>guadagno PGA alto</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>guadagno PGA basso</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>clock dei pixel 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>clock dei pixel 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>grado dei livelli automatici</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>modalità sovrapposizione esposizione</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>stato telecamera</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>modalità rolling scan</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>ritardo di linea rolling scan</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>altezza fenditura rolling scan</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>direzione rolling scan</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>reset direzione rolling scan</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>compensazione controluce</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>antinebbia elettronico</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>soppressione della luce intensa</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>salvataggio dei parametri della telecamera</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>caricamento dei parametri della telecamera</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>ISP della telecamera</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>buffer</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>visibilità</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>otturatore</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>filtro segnale</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>tipo di esposizione automatica</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>tipo di bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>modalità a basso consumo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>tempo di esposizione</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>valore target</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>nitidezza</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>livello di calibrazione dei pixel difettosi</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>valore K dell'HDR</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>contrasto</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>livello sinistro</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>livello destro</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>guadagno di canale</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>saturazione</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>temperatura colore</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>matrice colore</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>livello del nero a guadagno alto</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>livello del nero a guadagno basso</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>Frequenza di rete</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>tonalità</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>luminosità</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>chiarezza</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>livello di riduzione rumore 3D</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>posizione di fuoco</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>ora di inizio</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>numero del fotogramma</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>intervallo</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>uso del GPS</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>temperatura ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>umidità ambiente</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>controllo automatico della temperatura</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>valore medio di grigio</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>soglia del grigio medio</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>soglia di miglioramento</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>parametro di miglioramento</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>tempo di esposizione max.</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>tempo di esposizione min.</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>guadagno max.</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>guadagno min.</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>parametro antinebbia</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>percentuale ignorata dai livelli automatici</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>fine delle proprietà</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>livello di misurazione</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Dimensione in punti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Crenatura</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>Esporta durante l'acquisizione</translation>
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
        <translation>Conteggio:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Dev. std.:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>SNR:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>Dimensione intera</translation>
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
        <translation>Singola</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multipla</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>Imposta ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>Imposta ROI a dimensione intera</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>ROI multipla</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>È possibile selezionare al massimo 256 ROI!</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>Le ROI selezionate si sovrappongono!</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>Preimpostazione:</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>Manuale:</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>ROI rapida</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>Imposta ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Inizio X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Inizio Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>Intera</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>Regione:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Riavvia conteggio</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>Trascinare sull'immagine di destra per disegnare un rettangolo, oppure fare clic su due dei suoi angoli.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>Trascinare attorno a un'area dell'immagine di destra, oppure fare clic, girarle attorno e fare di nuovo clic.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>Nome progetto:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nome campione:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Note:</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Modelli di report:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>Nome progetto:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nome campione:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nome immagine:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informazioni immagine</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dati di misura</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Conteggio per classi</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Esporta report</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>Report_1immagine</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>Ritardo di linea:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>Altezza fenditura:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>Velocità rolling:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/riga</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>Direzione di lettura:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>Reset direzione di lettura:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Mostra righello</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafica</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>Intervallo unità</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>Altezza righello</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>Larghezza righello</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>Colore righello</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>Carattere righello</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salva in</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>In RAM</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>Su disco</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>Fotogrammi per stack:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>Buffer RAM:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>Capacità buffer di acquisizione:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>Stato buffer di acquisizione:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>Capacità buffer di scrittura:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>Stato buffer di scrittura:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>fot.</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Applica a tutti</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Barra di scala</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Carattere testo</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Colore bordo</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Spessore bordo</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Nessuno sfondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>Selezionare un file</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Converti in CSV</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modifica DPI</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>DPI di destinazione:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informazioni immagine</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dati di misura</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Conteggio per classi</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Report_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Impossibile stampare il report.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>Impossibile leggere il modello di report %1.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>Impossibile scrivere questi report:
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Nessuna telecamera</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Anteprima file</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>N. di serie firmware</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>N. di serie SDK</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Istogramma (live)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Unione di immagini (live)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (live)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>Memoria insufficiente per l'unione di immagini!</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>Memoria insufficiente per l'EDF!</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>Mantenere il tempo di esposizione entro 50 ms e muovere lentamente il tavolino!</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>Salvataggio riuscito.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>Utilizzo della memoria troppo elevato. (Memoria &gt; memoria libera o utilizzo &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>Continuare l'unione di immagini può causare la chiusura anomala del software.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>Suggerimento:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. Fare clic sul pulsante "Salva" per salvare l'immagine unita.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. Chiudere gli altri programmi in esecuzione per liberare memoria.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>Il fotogramma (%1 x %2) è troppo piccolo per %3 livelli di piramide: ogni lato deve avere almeno %4 pixel.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>Un'istanza è già in esecuzione. Terminare il processo?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>Conteggi</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>Pos.: </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>Valore: </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>Numero di pixel</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>Posizione nella serie</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Conteggi</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>Assistenza messa a fuoco</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>Linee del mirino</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Soglia:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>Selezione spettrale</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>Posizione di misura:</translation>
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
        <translation>Larghezza:</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>Proporzione di spazio libero sopra la linea spettrale</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>Proprietà linea spettrale</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>Colore linea spettrale</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Stile linea</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>Proprietà picchi</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>Dimensione picchi</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Colore picchi</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Messa a fuoco spettrale</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Carattere testo</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>Linea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>Valore pixel</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Riservato</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Numero:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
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
        <translation>Sottrazione sfondo</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>Riferimento:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Scegli percorso di apertura</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>Larghezza sovrapposizione:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>Quota dati sovrapposti:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Giunzione</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>Apri file SPE</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>Impossibile unire gli spettri: ogni file dell'elenco deve essere uno spettro leggibile e ogni larghezza di sovrapposizione deve rientrare in entrambi gli spettri che unisce.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Numero di pixel</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>Tavolozza</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescenza</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>Aggiungi tipo di colorante</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     Colore:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Corrente:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>Aggiungi a nuovo colorante</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>Nuovo colorante:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>Unione (live)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>Memoria libera:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>Utilizzo memoria:</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Alta velocità</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta qualità</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Sottrazione sfondo</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>Immagine di sfondo: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Immagine di riferimento:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>File TIFF(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>File HVR(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Scegli percorso di apertura</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>Temp. obiettivo:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Attuale:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Stato ventola</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>Stato ventola:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>Raffreddamento ad acqua</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Verificare che il circolatore d'acqua funzioni correttamente, altrimenti dopo alcuni minuti la ventola verrà riaccesa per evitare di danneggiare la telecamera.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Imposta </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>stato ventola </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>Stato TEC</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>Confermare il posizionamento della telecamera nella camera a vuoto</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Controllo temperatura</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>Esiste il rischio di appannamento.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>Allarme temperatura</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>La temperatura della telecamera è troppo alta. Controllare l'ambiente intorno alla telecamera e spegnerla il prima possibile!</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Modelli di report:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Esporta report</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Esportazione batch</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nome immagine:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>Esportazione batch </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>Il modello predefinito non può essere eliminato.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Report_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossibile scrivere il file %1.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>Colore testo</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Carattere testo</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Modifica testo</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>Intervallo:</translation>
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
        <translation>Acquisisci come fotogrammi</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>Registra come video</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>Chiudere la finestra?</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>Standard (sovrapposto)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>Standard (non sovrapposto)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>Trigger software</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>Modalità uscita:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Trigger pronto</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Fronte:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Discesa</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>Ritardo:</translation>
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
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Imposta </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>porta uscita trigger </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>tipo uscita trigger </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>fronte uscita trigger </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Scatta</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>Livello trigger:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>Fotogrammi/segnale:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>Esposizione:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>A tempo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Fronte:</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Discesa</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>Ritardo:</translation>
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
        <translation>Filtro segnale:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Imposta </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>modalità trigger </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>modalità esposizione </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>fronte </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>Tempo di esposizione (priorità)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>Guadagno (priorità)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>Tempo di esposizione max.:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>Intervallo: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>Guadagno max.:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Livello di misurazione:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Livello target:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configurazione esposizione automatica</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>Intervallo: [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>Configurazione video</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>Fotogramma intero (senza compressione)</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Registrazione video</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Formato:</translation>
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
        <translation>Arresto auto</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>Registrazione audio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>Regolazione (live)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Acquisizione</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Regolazione</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visibile</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Sfondo nero</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Salva immagine con nome...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>Ritaglia immagine</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Info immagine</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>Chiudi confronto</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>Fotogramma</translation>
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
        <translation>Conteggi</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Dev. std.</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>Bilanciamento del bianco per area</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Rosso:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Blu:</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>Temp. colore:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Bilanciamento del nero</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>Mostra cartella dei file</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modifica DPI</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Converti in CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Elaborazione batch</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
</context>
</TS>