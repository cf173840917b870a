<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>A RAM: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Grabación: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>A disco: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>Conversión a TIF: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>Tiempo total: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>Retardo: </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>Descartadas: </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>Usar ruta fija</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>Elegir ruta con diálogo</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>Nº imágenes:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Tiempo total:</translation>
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
        <translation>Retardo:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>Guardar la imagen ajustada</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>Metadatos de imagen</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>Vista en directo</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>Seguir actualizando la vista en directo durante la adquisición</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>Conv. profundidad</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>Convertir 9~15 bits a 16 bits</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>Elegir ruta de captura</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>El nombre de archivo no puede contener
ninguno de estos caracteres:\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>Introduzca un nombre de tipo.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>El nombre ya existe.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>Nombre del tipo de colorante: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Unión de imágenes</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Unión</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>Profundidad de campo extendida</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>Alto rango dinámico</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>Calidad EDF:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Estéreo baja</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Estéreo alta</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>Seleccione varias imágenes del mismo tamaño con campos de visión superpuestos para crear un panorama unido o una imagen de alta resolución.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>Seleccione varias imágenes del mismo tamaño tomadas a distintas profundidades de enfoque para el apilamiento de enfoque.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>Seleccione varias imágenes del mismo tamaño tomadas con distintas exposiciones para reconstruir una imagen con detalle en luces y sombras.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Color del objeto</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Grosor del contorno</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabla</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>Imagen de prueba:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>Indicador de funcionamiento</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>Calefacción de ventana</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>Modo de imagen de prueba </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>Extraer HVR a TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>Directorio:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>Seleccione un directorio</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>Seleccione un directorio válido</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>No se encontraron archivos HVR</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Convirtiendo...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>Convirtiendo %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>Cancelado. Correctos: %1, con error: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>Terminado. Correctos: %1, con error: %2</translation>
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
        <translation>Promedio</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>Modo de binning:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>RD extendido</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>Con el rango dinámico extendido activado
y usando binning, la profundidad de bits
de la imagen se amplía a 32 bits para dejar
margen a la suma de los píxeles.
Modo de 32 bits activado. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Configurar contraseña</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Píxeles:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>Configuración del revólver motorizado</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>Píxeles totales</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>Unidad/píxel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>El nombre ya existe; introduzca otro nombre.</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>¿Seguro que desea eliminar la calibración?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>Archivo INI(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>Cargar tabla de calibración</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>Guardar tabla de calibración</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>El archivo %1 no contiene una tabla de calibración.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Píxeles:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>El nombre ya existe; introduzca otro nombre.</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>La longitud o los píxeles de la calibración no pueden ser cero.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>¡Aplicado correctamente!</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Saturación:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Brillo:</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gamma:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Nitidez:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>Claridad:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>Ajuste de captura</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>Guardar imagen mejorada</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>Realce de detalle:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>Reducción de ruido:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Mín. auto</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>Máx. auto</translation>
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
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Recuento:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Desv. est.:</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>Ignorar:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarítmico</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>Canal rojo del balance de blancos modificado</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>Canal verde del balance de blancos modificado</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>Canal azul del balance de blancos modificado</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ajustar </translation>
    </message>
    <message>
        <source> To </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>Ajustar niveles automáticos a Desactivado</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>Ajustar nivel izquierdo automático a Activado</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>Ajustar nivel derecho automático a Activado</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>Ajustar niveles automáticos a Activado</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> a Sin corrección</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> a Captura de imágenes</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> a Cálculo y corrección</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> a Corrección</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> a Desactivado</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> a Activado</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>Enfocando</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>Enfoque completado</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>Desenfocado</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>Refrigeración por agua</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Asegúrese de que el circulador de agua funciona correctamente; de lo contrario, el ventilador se volverá a encender al cabo de unos minutos para evitar que la cámara se queme.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Máx.:</translation>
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
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>Seleccionar tipo de cámara</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Adquisición</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>No se pudo abrir la imagen.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>Cámara conectada correctamente. Disfrute de </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>Total de clases:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>Recuento total:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>RecuentoClases_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>El nombre de clase ya existe.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>Ejes de coordenadas(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>Curvas(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>Carta de color</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>Herramientas rápidas</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>Módulo de estado</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>Seleccione el tipo de aplicación:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>Seleccione el modo de visualización:</translation>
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
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Ventana de vista previa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>La configuración se aplicará tras reiniciar la aplicación.</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Fórmula de conversión:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>Configurar fórmula de conversión</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>La fórmula de conversión no es válida.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>La imagen es demasiado grande para abrirla.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>Memoria insuficiente para abrir la imagen.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Seleccionar máscara</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>Definir área y coordenadas de la máscara</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Inicio X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Inicio Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Transparencia:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CursorUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>Estilo de cruz</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>Longitud de la cruz</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>Tamaño del cuadro de selección</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>Asistente de corrección de imagen oscura</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>Ponga la cámara en oscuridad, elija el número de imágenes y pulse el botón «Corregir» para activar la «Corrección de imagen oscura».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DeviceDialog</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivos</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>Vista física</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>Vista 2D con etiquetas de picos</translation>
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
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>Número de picos:</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>Configuración del eje X</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Fórmula de conversión:</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Número de píxel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>Número de píxel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>Prefijo de nombre</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Mostrar nombre</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>Mostrar nombre del tipo de dato</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Línea de trazo y punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Línea de trazo y dos puntos</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>Color del gráfico</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>Línea de referencia</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>Nombre del gráfico</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>No hay ningún gráfico seleccionado. No se puede editar el nombre del gráfico.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (en directo)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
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
        <translation>Estéreo baja</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Estéreo alta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>Pista de la contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>Área </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>Alto dinámico</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>Ganancia alta</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>Ganancia baja</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>Ganancia alta_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>Ganancia baja_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Alta sensibilidad</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>Alto dinámico_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>Ganancia alta_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>Ganancia baja_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>Ganancia alta_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Alta velocidad</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>Reinicio global</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>Reinicio global (HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>Reinicio global (alta vel.)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>Ganancia alta</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>Ganancia baja</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Bajo ruido</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>Modo ganancia:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Ganancia:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>Exposición:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE una vez</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configurar autoexposición</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Nivel deseado:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Tiempo de exp.:</translation>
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
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>Bits:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>Imágenes/s:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>Obturador:</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>Máx. del parámetro: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>Ajustar modo de exposición a </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ajustar </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>resolución </translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>No volver a mostrar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ExtractManager</name>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>No se puede leer la imagen %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Selección de área</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>FVB automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>La aceleración necesita una banda de al menos 4 filas.</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Este equipo</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>No se pudo abrir la imagen.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>¿Seguro que desea cerrar todas las imágenes?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>¿Seguro que desea eliminar?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>No se pudo eliminar.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>No se pudo cambiar el nombre.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Cerrar </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Cerrar todo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>Guardar comparación</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>Extraer a HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>Extraer a TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Información de imagen</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>Asistente de campo plano</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>Deje vacía la zona de fondo y pulse el botón «Siguiente».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>La cámara no terminó a tiempo la calibración de campo plano. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>Cambie el fondo y pulse el botón «Aceptar» para terminar la corrección de campo plano.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FocusUI</name>
    <message>
        <source>Auto Focus</source>
        <translation>Autoenfoque</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>Enfoque continuo</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>AF único</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>Posición de enfoque:</translation>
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
        <translation>Montura C</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>¿Desea guardar las mediciones actuales?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>¡Se eliminarán todos los datos de medición!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>Integración de imágenes/Reducción de ruido 3D</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Tiempo:</translation>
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
        <translation>Integración</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>Antirruido 3D</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>¡No hay memoria suficiente para guardar la imagen!</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>No se pudo escribir «%1»; la captura se ha detenido.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>Espacio en disco insuficiente.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>Error de grabación. No se pudo establecer el modo de anexado.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>Error de grabación. No se pudo crear el archivo: el tamaño de imagen es demasiado grande.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>Error al guardar. El tiempo total debe ser mayor que el tiempo de exposición.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>Adquisición terminada.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>Imágenes no escritas: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>Imágenes descartadas, búfer de escritura lleno: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>No se puede leer la imagen %1.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>El vídeo "%1" se reproduce a %2 imágenes por segundo; sus imágenes llegaron a %3.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>Imágenes omitidas, el guardado no tenía espacio para ellas: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>%1 imágenes omitidas: el guardado no pudo seguir a la cámara.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>Solo se toman %1 de las %2 imágenes pedidas: no caben más en la memoria libre.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>Solo se toman %1 de las %2 imágenes pedidas: no caben más en el disco de guardado.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>Imágenes conservadas en «%1»: %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>Se ha eliminado el vídeo incompleto «%1».</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>La cámara se ha desconectado; la captura se ha detenido.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>Imágenes tomadas: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>Espacio en disco insuficiente; la captura se ha detenido.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>La cámara no permite guardar «%1»; la captura se ha detenido.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>Error de grabación. La cámara no permite grabar vídeo.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>La cámara se ha desconectado; la captura no se ha iniciado.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>No se puede leer el archivo de anotaciones.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>El archivo no es un archivo de anotaciones válido (número de capas).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>El archivo de anotaciones está dañado (capa %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>El archivo de anotaciones está dañado (capa %1, gráfico %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>El archivo de anotaciones está dañado: %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>Se omitió el gráfico %1 de la capa «%2»: no hay cargada ninguna herramienta de medición del tipo %3.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Introducir contraseña</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>Modo de funcionamiento:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>Frecuencia de línea:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Tiempo de exposición:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>Etapas TDI P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>Dirección de escaneo:</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>Formato de píxel:</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Modo de disparo:</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>Ganancia analógica:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>Ganancia digital:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>Ajustar %1 a %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>Ajustar %1 a Activado</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>Ajustar %1 a Desactivado</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>%1 ejecutado correctamente</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Ajustar %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>Guardado en tiempo real</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>Exportar a TXT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>Datos_medición_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>¡No se puede abrir el archivo para escribir!</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>Número de líneas</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>Intervalo de líneas</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Línea de trazo y punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Línea de trazo y dos puntos</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Color de línea</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>La RAM está llena; si continúa trabajando (medición, unión o EDF), es posible que no se guarden los resultados.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>Se recomiendan estas formas de liberar RAM:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. Limpiar las miniaturas;</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. Cerrar las aplicaciones de terceros.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Información de la cámara</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versión del archivo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>Tipo de proceso</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HVFadeDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>Espere mientras se actualiza la conexión de la cámara.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Dispositivo añadido</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Dispositivo quitado</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>Convertir a TIF tras la adquisición</translation>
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
        <translation>Configuración HVR</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>Admitir imágenes grandes</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Seleccione dos o más imágenes.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Los tamaños de imagen no coinciden. Vuelva a seleccionar imágenes del mismo tamaño.</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>No se puede pegar una carpeta dentro de sí misma.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>No se pudo pegar.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>¿Seguro que desea eliminar?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>No se pudo eliminar.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>No se pudo cambiar el nombre.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Brillo:</translation>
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
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Saturación:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Nitidez:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>Captura de imagen</translation>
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
        <translation>Configuración HVR</translation>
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
        <translation>Configuración JPG</translation>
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
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Color: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>Seleccione un archivo</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>Iteraciones:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>Tamaño del núcleo:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>¡Memoria insuficiente para la deconvolución!</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Calculando</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>Seleccionar imágenes de origen</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Componer</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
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
        <translation>Composición de color</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>No hay ninguna imagen marcada. Marque primero las imágenes de origen en sus miniaturas.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>Rotación:</translation>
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
        <translation>Escala de 32 bits:</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Tamaño:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Rango:</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>Exportar valores de píxel</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Recuento:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Desv. est.:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>Valor de píxel</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>Volver a la cámara</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>Sin imágenes perdidas.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>Imágenes perdidas: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>¡No hay memoria suficiente para guardar la imagen!</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>Segmentación</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>Auto claro</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>Auto oscuro</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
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
        <translation>Procesamiento morfológico</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Dilatar</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erosionar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>Rellenar huecos</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar recuento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>La región está vacía: vuelva atrás y dibújela en la imagen, o elija Todo.</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>Tipo de suavizado:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>Radio: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>Desenfoque gaussiano</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>Filtro de caja</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>Desenfoque de mediana</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>Imagen de fondo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Imagen de referencia:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Recuento</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>El manual de usuario no está instalado en este equipo:
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>Ningún programa pudo abrir el manual de usuario:
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Píxel</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>Horizontal (H):</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>Vertical (V):</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Mantener relación de aspecto</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>Configuración JPG</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>Idioma (se aplica tras reiniciar la aplicación)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Configuración de idioma</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>La configuración se aplicará tras reiniciar la aplicación.</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>Nombre de la capa: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>Lo sentimos, ese nombre de capa ya está en uso.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>Guardar mediciones al inicio</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nueva capa</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Cambiar nombre de capa</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>Lo sentimos, la capa de fondo no se puede eliminar.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>Lo sentimos, la capa actual no se puede eliminar.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>Guardado correctamente.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>No se pudieron guardar las mediciones.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>Frecuencia de red</translation>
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
        <translation>Ajustar </translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfica</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>Datos_intensidad_fluo_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>La cámara no pudo iniciar la captura: no hay imagen en directo.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>Conectado correctamente.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>Error de conexión.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Aritmética</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>Flujo de medición</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Paralela</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Perpendicular</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>Círculo (radio)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>Círculo (3 puntos)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>Círculo (diámetro)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>Círculos concéntricos</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>Ángulo (3 puntos)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>Ángulo (4 puntos)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>Doble círculo (4 puntos)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>Doble círculo (6 puntos)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>Línea en H</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>Línea (3 puntos)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>Línea multipunto</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Redondez</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>Eje mayor</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>Eje menor</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidad</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>Coordenada X</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Coordenada Y</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>«%1» no puede ser un nombre de grupo. Use un nombre simple sin «/» ni «\» que no empiece por «.».</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>Exportar configuración de guardado</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>config_medición</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>Importar configuración de guardado</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>El archivo %1 no contiene ajustes de medición.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinado</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dato</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>Borrar mediciones</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>¿Seguro que desea eliminar todas las mediciones?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabla de recuento automático</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Recuento por clases</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabla de calibración</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>Actualizar dispositivos</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Sin cámara</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>Actualizando la lista de cámaras...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Error al exportar.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Información de imagen</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>Imágenes perdidas</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Nivel de medición:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Nivel objetivo:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configurar autoexposición</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Aplicar plantilla</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Flujo de medición</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>El nombre ya existe. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>No se pudo guardar la plantilla %1.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>¿Seguro que desea eliminar la plantilla de flujo de medición?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% aprobado.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>FlujoMedición_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>Ciclo de canales:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>Número de pistas:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>Prefijo de nombre de gráfico</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>Prefijo de nombre de tipo de dato</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>Visibilidad:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>Contador: %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>Configuración de datos de objetos:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>Dibujar objetos</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar recuento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dato</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>RecuentoAuto_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>No se pudo escribir el informe en %1.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>No se encontraron objetos en la región. Pruebe otra región u otra segmentación (Auto claro encuentra objetos claros sobre fondo oscuro).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>Todos los objetos encontrados quedan fuera de los rangos de datos.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>Todos los objetos encontrados tocan el borde de la imagen y se excluyen (Incluir borde los conserva).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>La segmentación tomó el fondo por un objeto. Elija la otra segmentación automática: Auto claro encuentra objetos claros sobre fondo oscuro, Auto oscuro objetos oscuros sobre fondo claro.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>Modo de separación</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>Separación automática</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>Sin separación</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>Incluir borde</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar recuento</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Redondez</translation>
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
        <translation>Eje mayor</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>Eje menor</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>Valor de gris medio</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>Valor de gris máx.</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>Valor de gris mín.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>Imagen de recuento automático</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabla de recuento automático</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Estadísticas de recuento automático</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>¡Se pueden guardar 50 grupos como máximo!</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>¡Nombre de grupo no válido!</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Examinar ruta de parámetros</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Introduzca la contraseña:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>Confirme la contraseña:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>Pista de la contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>¡Introduzca una contraseña!</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>¡Introduzca una pista para la contraseña!</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>Acumulación</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>Energía:</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>Rango de reconocimiento:</translation>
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
        <translation>N.º</translation>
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
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Desv. est.</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>No se pudo guardar la imagen en %1.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Restar fondo</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>Abra primero una imagen.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>imagen de fondo</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>imagen de referencia</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>Elija primero la %1.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>No se pudo leer la %1 %2.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>La %1 %2 (%3) no coincide con la imagen (%4).</translation>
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
        <translation>Unión de imágenes</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>Imágenes seleccionadas: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Seleccione dos o más imágenes.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Los tamaños de imagen no coinciden. Vuelva a seleccionar imágenes del mismo tamaño.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>No se puede leer la imagen %1.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>Las imágenes difieren en profundidad de bits o en color. Seleccione imágenes del mismo tipo.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>Las imágenes son demasiado pequeñas: cada lado necesita al menos 32 píxeles.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>La unión de imágenes en directo está en curso. Deténgala primero.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>La imagen %1 no se superpone con las imágenes anteriores y no se puede unir.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>No se pudieron fusionar las imágenes.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>Fusionando las imágenes...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Ruido 3D:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>Calibración de campo plano:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Asistente</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>Corrección de imagen oscura:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Imágenes:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Examinar ruta de parámetros</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>Archivos BIN(*.bin);;Todos los archivos(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescencia</translation>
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
        <translation>Información de imagen</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>Unidad: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>Pendiente horizontal</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>Pendiente vertical</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>Pendiente estática</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>Pendiente rodante</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>Ciclo abajo-arriba</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>Retardo de línea</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>Altura de rendija</translation>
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
        <translation>Baja</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>Desactivado (refrigeración por agua)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventilador %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>Inicio de exposición</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>Fin de lectura</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>Exposición global</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Disparo listo</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>Herramienta de medición</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>Capa de medición</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Datos de medición</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabla de calibración</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Flujo de medición</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>Grupo de propiedades de herramientas</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>Perfil de línea</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>Pseudocolor</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Composición de color</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>Procesamiento avanzado</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>Recuento manual por clases</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Recuento por clases</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarización</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>Filtrar/Extraer/Invertir</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabla de recuento automático</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Estadísticas de recuento automático</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>Deconvolución</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Estado de la cámara</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Guardado de archivos</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>Captura diferida</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>Control de exposición</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>Control GenICam</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>Grupo de parámetros de usuario</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>Corrección de fondo</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histograma (en directo)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (en directo)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Unión de imágenes (en directo)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>Campo oscuro/Fluorescencia</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Control de temperatura</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autoenfoque</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>Profundidad de bits</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>Entrada de disparo</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>Salida de disparo</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>Procesamiento de imagen</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>Binning</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>Ajustes auxiliares</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>Control del obturador rodante</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>Preprocesamiento</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Posprocesamiento</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>Análisis de ROI</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>Registro de la cámara</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>Binning vertical completo</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>Multipista</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>Recuento de fotones</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Enfoque espectral</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Empalme</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Restar fondo</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>¡La imagen de fondo no coincide!</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>¡El archivo de imagen de fondo no existe!</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>¡La imagen de referencia no coincide!</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>¡El archivo de imagen de referencia no existe!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>Propiedades de dibujo</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>Propiedades del espectro</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>Guardar espectro</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>reloj de píxel</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>profundidad de bits</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>exposición automática</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>velocidad del ventilador</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>niveles automáticos</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>ganancia global</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>histograma </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>canal activo</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>realce</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>calibración de píxeles defectuosos</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>reducción de ruido</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>calibración de campo plano</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>reinicio de la exposición larga</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>formato de datos</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>corrección de rango dinámico</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Balance de negros</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>modo de imagen</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>modo multicámara</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>modo de frecuencia de red</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>giro de 90° a la derecha</translation>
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
        <translation>marca de tiempo</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>desplazamiento del nivel de negro</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>estado del autoenfoque</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>ganancia PGA del sensor</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>modo de tiempo de exposición automático</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>binning por suma</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>binning por promedio</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>modo de enfoque montura C</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>calefacción de ventana</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>estado de la exposición automática</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>estado del balance de blancos automático</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>modo de imagen de prueba</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>reinicio del sensor</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>ganancia PGA alta</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>ganancia PGA baja</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>reloj de píxel 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>reloj de píxel 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>grado de los niveles automáticos</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>modo de solapamiento de exposición</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>estado de la cámara</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>modo de barrido rodante</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>retardo de línea del barrido rodante</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>altura de rendija del barrido rodante</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>dirección del barrido rodante</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>reinicio de la dirección del barrido rodante</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>compensación de contraluz</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>antiniebla electrónico</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>supresión de luz intensa</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>guardado de los parámetros de la cámara</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>carga de los parámetros de la cámara</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>ISP de la cámara</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>búfer</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>visibilidad</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>obturador</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>filtro de señal</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>tipo de exposición automática</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>tipo de balance de blancos automático</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>modo de bajo consumo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>tiempo de exposición</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>nivel deseado</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>nitidez</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>nivel de calibración de píxeles defectuosos</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>valor K de HDR</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>contraste</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>nivel izquierdo</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>nivel derecho</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>ganancia de canal</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>saturación</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>temperatura de color</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>matriz de color</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>nivel de negro con ganancia alta</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>nivel de negro con ganancia baja</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>Frecuencia de red</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>tono</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>brillo</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>claridad</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>nivel de reducción de ruido 3D</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>posición de enfoque</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>velocidad de imagen</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>hora de inicio</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>número de imagen</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>intervalo</translation>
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
        <translation>humedad ambiente</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>control automático de temperatura</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>valor medio de gris</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>umbral de gris medio</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>umbral de realce</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>parámetro de realce</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>tiempo de exposición máx.</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>tiempo de exposición mín.</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>ganancia máx.</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>ganancia mín.</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>parámetro antiniebla</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>porcentaje ignorado por los niveles automáticos</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>fin de las propiedades</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>nivel de medición</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Tamaño en puntos</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Interletraje</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>Exportar durante la adquisición</translation>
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
        <translation>Recuento:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Desv. est.:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>SNR:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>Tamaño completo</translation>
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
        <translation>Única</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>Ajustar ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>Ajustar ROI a tamaño completo</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>ROI múltiple</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>¡Se pueden seleccionar como máximo 256 ROI!</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>¡Las ROI seleccionadas se superponen!</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>Preajuste:</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>Manual:</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>ROI rápida</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>Ajustar ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Inicio X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Inicio Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>Completa</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar recuento</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>Arrastre sobre la imagen de la derecha para dibujar un rectángulo, o haga clic en dos de sus esquinas.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>Arrastre alrededor de una zona de la imagen de la derecha, o haga clic, rodéela y vuelva a hacer clic.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nombre de la muestra:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notas:</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Plantillas de informe:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nombre de la muestra:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nombre de imagen:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de imagen</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Datos de medición</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Recuento por clases</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>Informe_1imagen</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>Retardo de línea:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>Altura de rendija:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>Velocidad de barrido:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/fila</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>Dirección de lectura:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>Reinicio de dirección de lectura:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>Intervalo de unidad</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>Altura de la regla</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>Ancho de la regla</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>Color de la regla</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>Fuente de la regla</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>A RAM</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>A disco</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>Imágenes por pila:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>Búfer de RAM:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>Búfer de adquisición:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>Estado del búfer de adquisición:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>Búfer de escritura:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>Estado del búfer de escritura:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>imág.</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Barra de escala</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Fuente del texto</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sin fondo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>Seleccione un archivo</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Convertir a CSV</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modificar PPP</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>PPP de destino:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de imagen</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Datos de medición</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Recuento por clases</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Informe_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>No se puede leer la plantilla de informe %1.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>No se pudieron escribir estos informes:
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Sin cámara</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Vista previa de archivos</translation>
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
        <translation>N.º de serie del firmware</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>N.º de serie del SDK</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histograma (en directo)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Unión de imágenes (en directo)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (en directo)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>¡Memoria insuficiente para la unión de imágenes!</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>¡Memoria insuficiente para EDF!</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>Mantenga el tiempo de exposición por debajo de 50 ms y mueva la platina despacio.</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>Guardado correctamente.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>El uso de memoria es demasiado alto. (Memoria &gt; memoria libre o uso de memoria &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>Continuar con la unión de imágenes puede provocar un cierre inesperado del programa.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>Sugerencia:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. Pulse el botón «Guardar» para guardar la imagen unida.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. Cierre otros programas en ejecución para liberar memoria.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>La imagen (%1 x %2) es demasiado pequeña para %3 niveles de pirámide: cada lado necesita al menos %4 píxeles.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>Ya hay una instancia en ejecución. ¿Desea finalizar ese proceso?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>Pos.: </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>Valor: </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>Número de píxel</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>Posición en la serie</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Cuentas</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>Ayuda al enfoque</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>Líneas de cruz</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>Selección espectral</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>Posición de medición:</translation>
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
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>Proporción de espacio libre sobre la línea espectral</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>Propiedades de la línea espectral</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>Color de la línea espectral</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>Propiedades de los picos</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>Tamaño de los picos</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Color de los picos</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Enfoque espectral</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Fuente del texto</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>Línea continua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Línea de trazo y punto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Línea de trazo y dos puntos</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>Valor de píxel</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Restar fondo</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>Referencia:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Elegir ruta de apertura</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>Ancho de solapamiento:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>Proporción de datos solapados:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Empalme</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>Abrir archivo SPE</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>No se pudieron unir los espectros: cada archivo de la lista debe ser un espectro legible y cada ancho de solapamiento debe caber en los dos espectros que une.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Número de píxel</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Fluorescencia</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>Añadir tipo de colorante</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     Color:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>Añadir a nuevo colorante</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>Nuevo colorante:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>Unión (en directo)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>Memoria libre:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>Uso de memoria:</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Alta velocidad</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>StringEditDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Restar fondo</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>Imagen de fondo: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Imagen de referencia:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>Archivos TIFF(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>Archivos HVR(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Elegir ruta de apertura</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>Temp. objetivo:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Actual:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Estado del ventilador</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>Ventilador:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>Refrigeración por agua</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Asegúrese de que el circulador de agua funciona correctamente; de lo contrario, el ventilador se volverá a encender al cabo de unos minutos para evitar que la cámara se queme.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ajustar </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>estado del ventilador </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>Estado del TEC</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>Confirme si desea colocar la cámara en la cámara de vacío</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Control de temperatura</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>Hay riesgo de empañamiento.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>Alarma de temperatura</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>La temperatura de la cámara es demasiado alta. Compruebe el entorno de la cámara y apáguela lo antes posible.</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Plantillas de informe:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportación por lotes</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nombre de imagen:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>Exportación por lotes </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>La plantilla predeterminada no se puede eliminar.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Informe_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Fuente del texto</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Editar texto</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>Fotografía a intervalos</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>Intervalo:</translation>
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
        <translation>Capturar como imágenes</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>Grabar como vídeo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>¿Seguro que desea cerrar la ventana?</translation>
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
        <translation>Estándar (con solapamiento)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>Estándar (sin solapamiento)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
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
        <translation>Software</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>Modo de salida:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Disparo listo</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Flanco:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>Retardo:</translation>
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
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ajustar </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>puerto de salida de disparo </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>tipo de salida de disparo </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>flanco de salida de disparo </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Disparar</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>Nivel de disparo:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>Imágenes/señal:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>Exposición:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Flanco:</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>Retardo:</translation>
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
        <translation>Filtro de señal:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Ajustar </translation>
    </message>
    <message>
        <source>To </source>
        <translation>a </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>modo de disparo </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>modo de exposición </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>flanco </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>Tiempo de exposición (prioridad)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>Ganancia (prioridad)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>Tiempo de exposición máx.:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>Rango: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>Ganancia máx.:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Nivel de medición:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Nivel objetivo:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configurar autoexposición</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Rango:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>Rango: [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>Códec:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>Configuración de vídeo</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>Imagen completa (sin compresión)</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Grabación de vídeo</translation>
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
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>Ajuste (en directo)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Adquisición</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Fondo negro</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Guardar imagen como...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>Recortar imagen</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Información de imagen</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>Cerrar comparación</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>Imagen</translation>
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
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>SNR</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>Balance de blancos por área</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Rojo:</translation>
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
        <translation>Azul:</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>Temp. color:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Balance de negros</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>Mostrar directorio de archivos</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modificar PPP</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Convertir a CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Procesamiento por lotes</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
</context>
</TS>