<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Para RAM: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Gravação: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>Para disco: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>Conversão para TIF: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>Tempo total: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>Atraso: </translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>Caminho fixo</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>Escolher por diálogo</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Ficheiro:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>Imagens:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Tempo total:</translation>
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
        <translation>Atraso:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>Guardar a imagem ajustada</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>Metadados da imagem</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>Manter imagem ao vivo</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>Continuar a atualizar a pré-visualização em direto durante a aquisição</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>Conv. profundidade</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>Converter 9~15 bits em 16 bits</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>Escolher caminho de captura</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>O nome do ficheiro não pode conter
nenhum dos seguintes carateres:\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>Introduza um nome de tipo.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>O nome já existe.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>Nome do tipo de corante: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Junção de imagens</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Junção</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>Profundidade de campo alargada</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>Alta gama dinâmica</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>Qualidade EDF:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Estéreo baixa</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Estéreo alta</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>Selecione várias imagens do mesmo tamanho com campos de visão sobrepostos para criar um panorama ou uma imagem de alta resolução.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>Selecione várias imagens do mesmo tamanho captadas em diferentes planos de focagem para o empilhamento de focagem.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>Selecione várias imagens do mesmo tamanho captadas com diferentes exposições para reconstruir uma imagem com detalhe nas zonas claras e escuras.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Cor dos objetos</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Espessura do contorno</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>Contar</translation>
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
        <translation>Imagem de teste:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>Indicador de funcionamento</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>Aquecimento da janela</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>Modo de imagem de teste </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>Extrair HVR para TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>Diretório:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>Selecione um diretório</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>Selecione um diretório válido</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>Nenhum ficheiro HVR encontrado</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>A converter...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>A cancelar...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>A converter %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>Cancelado. Com êxito: %1, com falha: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>Concluído. Com êxito: %1, com falha: %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>Modo de binning:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>GD alargada</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>Com a gama dinâmica alargada ativa
e o binning em uso, a profundidade
da imagem passa a 32 bits para deixar
margem à soma dos píxeis.
Modo de 32 bits ativo. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Definir palavra-passe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Píxeis:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Comprimento:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>Configuração do revólver motorizado</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>Total de píxeis</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>Unidade/píxel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>O nome já existe; introduza outro nome!</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>Tem a certeza de que pretende eliminar a calibração?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>Ficheiro INI(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>Carregar tabela de calibração</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>Guardar tabela de calibração</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>O ficheiro %1 não contém uma tabela de calibração.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Píxeis:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Comprimento:</translation>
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
        <translation>O nome já existe; introduza outro nome!</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>O comprimento ou os píxeis da calibração não podem ser zero.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>Aplicado com êxito!</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>Matiz:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Saturação:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Contraste:</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Nitidez:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>Claridade:</translation>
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
        <translation>Guardar imagem melhorada</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>Realce de detalhe:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>Redução de ruído:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Mín. auto</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Intervalo:</translation>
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
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Contagem:</translation>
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
        <translation>Média:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Desv. pad.:</translation>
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
        <translation>Linha</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Logarítmico</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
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
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>Canal vermelho do equilíbrio de brancos alterado</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>Canal verde do equilíbrio de brancos alterado</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>Canal azul do equilíbrio de brancos alterado</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Definir </translation>
    </message>
    <message>
        <source> To </source>
        <translation> para </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>Definir níveis automáticos para Desativado</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>Definir nível esquerdo automático para Ativado</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>Definir nível direito automático para Ativado</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>Definir níveis automáticos para Ativado</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> para Sem correção</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> para Captura de imagens</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> para Cálculo e correção</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> para Correção</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> para Desativado</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> para Ativado</translation>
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
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>A focar</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>Focagem concluída</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>Desfocado</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>Arrefecimento a água</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Certifique-se de que o circulador de água funciona normalmente; caso contrário, a ventoinha volta a ligar-se após alguns minutos para evitar danificar a câmara.</translation>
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
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>Selecionar tipo de câmara</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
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
        <translation>Aquisição</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>Não foi possível abrir a imagem.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>Câmara ligada com êxito. Bom trabalho com o </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Direto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentagem</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>Total de classes:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>Contagem total:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>ContagemClasses_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>O nome da classe já existe.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>Eixos de coordenadas(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>Curvas(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>Carta de cores</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>Ferramentas rápidas</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>Módulo de estado</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>Selecione o tipo de aplicação:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Física</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>Selecione o modo de visualização:</translation>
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
        <translation>Visibilidade</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Janela de pré-visualização</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>A definição terá efeito após reiniciar a aplicação.</translation>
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
        <translation>Fórmula de conversão:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>Configuração da fórmula de conversão</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>A fórmula de conversão é inválida.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>A imagem é demasiado grande para ser aberta.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>Memória insuficiente para abrir a imagem.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>Falha ao guardar a imagem.</translation>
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
        <translation>Selecionar máscara</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>Definir área e coordenadas da máscara</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Início X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Início Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Transparência:</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>Estilo da cruz</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>Comprimento da cruz</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>Tamanho da caixa de seleção</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>Assistente de correção de escuro</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>Coloque a câmara no escuro, escolha o número de imagens e clique no botão «Corrigir» para ativar a «Correção de escuro».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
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
        <translation>Fechar</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>Vista geral</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>Vista física</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>Vista 2D com etiquetas de picos</translation>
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
        <translation>Configuração do eixo X</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Fórmula de conversão:</translation>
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
        <translation>Número do píxel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Comprimento de onda</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>Número do píxel</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Comprimento de onda</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Aplicar a todos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>Prefixo do nome</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Mostrar nome</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>Mostrar nome do tipo de dados</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo da linha</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linha traço-ponto-ponto</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>Cor do gráfico</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor do tipo de letra</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>Linha de chamada</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>Nome do gráfico</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>Nenhum gráfico selecionado. Não é possível editar o nome do gráfico.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (direto)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Estéreo baixa</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Estéreo alta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>Introduza a palavra-passe:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>Dica da palavra-passe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>Palavra-passe incorreta.</translation>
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
        <translation>Alta dinâmica</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>Ganho alto</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>Ganho baixo</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>Ganho alto_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>Ganho baixo_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Alta sensibilidade</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>Alta dinâmica_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>Ganho alto_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>Ganho baixo_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>Ganho alto_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Alta velocidade</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>Reposição global</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>Reposição global (HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>Reposição global (alta vel.)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>Ganho alto</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>Ganho baixo</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Baixo ruído</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>Modo de ganho:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Ganho:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>Exposição:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>AE única</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configuração da exposição automática</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Nível alvo:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Tempo de exp.:</translation>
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
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>Bits:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>Fotogramas/s:</translation>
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
        <translation>Máximo do parâmetro: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>Definir modo de exposição para </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Definir </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>resolução </translation>
    </message>
    <message>
        <source>To </source>
        <translation>para </translation>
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
        <translation>Não mostrar novamente.</translation>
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
        <translation>Não é possível ler a imagem %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Seleção de área</translation>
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
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>A aceleração precisa de uma banda de pelo menos 4 linhas.</translation>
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
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Este computador</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>Falha ao abrir a imagem.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>Tem a certeza de que pretende fechar todas as imagens?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Tem a certeza de que pretende eliminar?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Falha ao eliminar.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Falha ao mudar o nome.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Fechar </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Fechar tudo</translation>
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
        <translation>Guardar comparação</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>Extrair para HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>Extrair para TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Informações da imagem</translation>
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
        <translation>Assistente de campo plano</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>Deixe a área de fundo vazia e clique no botão «Seguinte».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>A câmara não concluiu a tempo a calibração de campo plano. Tente novamente.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>Mude o fundo e clique no botão «OK» para concluir a correção de campo plano.</translation>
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
        <translation>Focagem automática</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>Focagem contínua</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>AF única</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>Posição de focagem:</translation>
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
        <translation>Encaixe C</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>Pretende guardar as medições atuais?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>Todos os dados de medição serão eliminados!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>Integração de imagens/Redução de ruído 3D</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Imagens:</translation>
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
        <translation>Integração</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>Redução ruído 3D</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>Gravação de imagem</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Memória insuficiente para guardar a imagem!</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>Não foi possível escrever «%1»; a captura foi parada.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>Espaço em disco insuficiente.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>Falha na gravação. Não foi possível definir o modo de anexação.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>Falha na gravação. Não foi possível criar o ficheiro: o tamanho da imagem é demasiado grande.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>Falha ao guardar. Defina o tempo total como superior ao tempo de exposição.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>Aquisição concluída.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>Imagens não escritas: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>Imagens descartadas, buffer de escrita cheio: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Não é possível ler a imagem %1.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>O vídeo "%1" é reproduzido a %2 imagens por segundo; as suas imagens chegaram a %3.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>Imagens ignoradas, a gravação não tinha espaço para elas: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>%1 imagens ignoradas: a gravação não acompanhou a câmara.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>Apenas %1 das %2 imagens pedidas são captadas: a memória livre não comporta mais.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>Apenas %1 das %2 imagens pedidas são captadas: o disco de gravação não comporta mais.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>Imagens mantidas em «%1»: %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>O vídeo incompleto «%1» foi removido.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>A câmara foi desligada; a captura foi parada.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>Imagens captadas: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>Espaço em disco insuficiente; a captura foi parada.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>A câmara não permite guardar «%1»; a captura foi parada.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>Falha na gravação. A câmara não permite gravar vídeo.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>A câmara foi desligada; a captura não foi iniciada.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>Não é possível ler o ficheiro de anotações.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>O ficheiro não é um ficheiro de anotações válido (número de camadas).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>O ficheiro de anotações está danificado (camada %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>O ficheiro de anotações está danificado (camada %1, gráfico %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>O ficheiro de anotações está danificado: %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>Gráfico %1 da camada «%2» ignorado: nenhuma ferramenta de medição do tipo %3 está carregada.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Introduzir palavra-passe</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>Modo de funcionamento:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>Frequência de linha:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Tempo de exposição:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>Estágios TDI P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>Direção de varrimento:</translation>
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
        <translation>Ganho analógico:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>Ganho digital:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>Definir %1 para %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>Definir %1 para Ativado</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>Definir %1 para Desativado</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>%1 executado com êxito</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Definir %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>Gravação em tempo real</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar para Excel</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>Exportar para TXT</translation>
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
        <translation>Dados_medição_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>Não é possível abrir o ficheiro para escrita!</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar grelha</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>Número de linhas</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>Intervalo das linhas</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo da linha</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linha traço-ponto-ponto</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Cor das linhas</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>A RAM está cheia; se continuar a trabalhar (medição, junção ou EDF), os resultados podem não ser guardados.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>Recomendam-se as seguintes formas de libertar RAM:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. Limpar as miniaturas;</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. Fechar as aplicações de terceiros.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Informações da câmara</translation>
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
        <translation>Versão</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Versão do ficheiro</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>Tipo de processo</translation>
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
        <translation>Concluir</translation>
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
        <translation>OK</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HistogramDrawUI</name>
    <message>
        <source>Gamma:</source>
        <translation>Gama:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>Aguarde enquanto a ligação da câmara é atualizada.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Dispositivo adicionado</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Dispositivo removido</translation>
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
        <translation>Converter para TIF após a aquisição</translation>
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
        <translation>Configuração HVR</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>Pasta acima</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>Suporte de imagens grandes</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Selecione duas ou mais imagens.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Os tamanhos das imagens não coincidem. Selecione novamente imagens do mesmo tamanho.</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>Não é possível colar uma pasta dentro dela própria.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>Falha ao colar.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Tem a certeza de que pretende eliminar?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Falha ao eliminar.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Falha ao mudar o nome.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>nova pasta</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>Falha ao criar a pasta.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Brilho:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gama:</translation>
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
        <translation>Saturação:</translation>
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
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Limiar:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>Captura de imagem</translation>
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
        <translation>Configuração HVR</translation>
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
        <translation>Configuração JPG</translation>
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
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Cor: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Selecione um ficheiro</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>Iterações:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>Tamanho do núcleo:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>Memória insuficiente para a desconvolução!</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>A calcular</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>Selecionar imagens de origem</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Compor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desvio</translation>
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
        <translation>Composição de cor</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>Nenhuma imagem está marcada. Marque primeiro as imagens de origem nas respetivas miniaturas.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>Rotação:</translation>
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
        <translation>Tamanho:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Intervalo:</translation>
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
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>Exportar valores de píxel</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Contagem:</translation>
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
        <translation>Média:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Desv. pad.:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Contagens</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Desv. pad.</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>Voltar à câmara</translation>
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
        <translation>Nenhuma imagem perdida.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>Imagens perdidas: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>Gravação de imagem</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Memória insuficiente para guardar a imagem!</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>Segmentação</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>Auto claro</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>Auto escuro</translation>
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
        <translation>Processamento morfológico</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Dilatar</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Erodir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>Preencher orifícios</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar contagem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>A região está vazia: volte atrás e desenhe-a na imagem, ou escolha Tudo.</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>Tipo de suavização:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>Raio: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>Desfocagem gaussiana</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>Filtro de caixa</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>Desfocagem mediana</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>Imagem de fundo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Imagem de referência:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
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
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Contagem</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>O manual do utilizador não está instalado neste computador:
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>Nenhum programa conseguiu abrir o manual do utilizador:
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
        <translation>Predefinição</translation>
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
        <translation>Percentagem</translation>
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
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>Configuração JPG</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>Idioma (tem efeito após reiniciar a aplicação)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Definição de idioma</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>A definição terá efeito após reiniciar a aplicação.</translation>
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
        <translation>Nome da camada: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>Lamentamos, o nome da camada já está a ser utilizado.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>Guardar medições ao iniciar</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visível</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Nova camada</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Mudar o nome da camada</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>Lamentamos, a camada de fundo não pode ser eliminada.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>Lamentamos, a camada atual não pode ser eliminada.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>Guardado com êxito.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>Não foi possível guardar as medições.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>Frequência da rede</translation>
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
        <translation>Definir </translation>
    </message>
    <message>
        <source>To </source>
        <translation>para </translation>
    </message>
</context>
<context>
    <name>LineProfileUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>Dados_intensidade_fluo_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>A câmara não conseguiu iniciar a captura: sem imagem ao vivo.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>Ligação estabelecida.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>Falha na ligação.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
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
        <translation>Fluxo de medição</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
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
        <translation>Polilinha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>Círculo (raio)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>Círculo (3 pontos)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>Círculo (diâmetro)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>Círculos concêntricos</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>Ângulo (3 pontos)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>Ângulo (4 pontos)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>Círculo duplo (4 pontos)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>Círculo duplo (6 pontos)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>Linha em H</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>Linha (3 pontos)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>Linha multiponto</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Circularidade</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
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
        <translation>Raio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diâmetro</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Declive</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distância</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>Eixo maior</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>Eixo menor</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Excentricidade</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Nome:</translation>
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
        <translation>Carregar</translation>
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
        <translation>Repor tudo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>«%1» não pode ser um nome de grupo. Utilize um nome simples sem «/» nem «\» que não comece por «.».</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>Exportar definições de gravação</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>definições_medição</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>Importar definições de gravação</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>O ficheiro %1 não contém definições de medição.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinado</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dados</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>Limpar medições</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>Tem a certeza de que pretende eliminar todas as medições?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabela de contagem automática</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Contagem por classes</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabela de calibração</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>Câmaras</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>Atualizar dispositivos</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Sem câmara</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>A atualizar a lista de câmaras...</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Falha na exportação.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Informações da imagem</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>Imagens perdidas</translation>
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
        <translation>Nível de medição:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Nível alvo:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configuração da exposição automática</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Novo modelo</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Aplicar modelo</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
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
        <translation>Grandeza</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Real</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Fluxo de medição</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>O nome já existe. Guardar mesmo assim?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>Não foi possível guardar o modelo %1.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>Tem a certeza de que pretende eliminar o modelo de fluxo de medição?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% aprovados.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>FluxoMedição_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>Ciclo de canais:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>Número de pistas:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Fim</translation>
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
        <translation>Prefixo do nome de gráfico</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>Prefixo do nome de tipo de dados</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>Visibilidade:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>Fluxo</translation>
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
        <translation>Concluir</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>Definições dos dados de objetos:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>Desenhar objetos</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar contagem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Tipo de dados</translation>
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
        <translation>ContagemAuto_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Não foi possível escrever o relatório em %1.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>Não foram encontrados objetos na região. Experimente outra região ou segmentação (Auto claro encontra objetos claros sobre fundo escuro).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>Os objetos encontrados estão todos fora dos intervalos de dados.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>Todos os objetos encontrados tocam o limite da imagem e são excluídos (Incluir limite mantém-nos).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>A segmentação tomou o fundo por um objeto. Escolha a outra segmentação automática: Auto claro encontra objetos claros sobre fundo escuro, Auto escuro objetos escuros sobre fundo claro.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Região</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>Modo de separação</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>Separação automática</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>Sem separação</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unir</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>Incluir limite</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar contagem</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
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
        <translation>Raio</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diâmetro</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Circularidade</translation>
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
        <translation>Eixo maior</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>Eixo menor</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Desvio padrão</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>Valor de cinzento médio</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>Valor de cinzento máx.</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>Valor de cinzento mín.</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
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
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>Imagem de contagem automática</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabela de contagem automática</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Estatísticas de contagem automática</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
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
        <translation>Repor tudo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>É possível guardar no máximo 50 grupos!</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>Nome de grupo inválido!</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Procurar caminho dos parâmetros</translation>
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
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>Confirmar palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>Dica da palavra-passe:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>Introduza a palavra-passe!</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>As palavras-passe não coincidem!</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>Introduza uma dica para a palavra-passe!</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>Acumulação</translation>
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
        <translation>Intervalo de reconhecimento:</translation>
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
        <translation>Contagens</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Desv. pad.</translation>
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
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Guardar imagem como...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>Não foi possível guardar a imagem em %1.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Subtrair fundo</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>Abra primeiro uma imagem.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>imagem de fundo</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>imagem de referência</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>Escolha primeiro a %1.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>Não foi possível ler a %1 %2.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>A %1 %2 (%3) não corresponde à imagem (%4).</translation>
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
        <translation>Junção de imagens</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>Imagens selecionadas: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Selecione duas ou mais imagens.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Os tamanhos das imagens não coincidem. Selecione novamente imagens do mesmo tamanho.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Não é possível ler a imagem %1.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>As imagens diferem na profundidade de bits ou na cor. Selecione imagens do mesmo tipo.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>As imagens são demasiado pequenas: cada lado precisa de pelo menos 32 píxeis.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>A junção de imagens em direto está em curso. Pare-a primeiro.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>A imagem %1 não se sobrepõe às imagens anteriores e não pode ser unida.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>Não foi possível fundir as imagens.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>A fundir as imagens...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Ruído 3D:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>Calibração de campo plano:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Assistente</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>Correção de escuro:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Imagens:</translation>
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
        <translation>Procurar caminho dos parâmetros</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>Ficheiros BIN(*.bin);;Todos os ficheiros(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Fluorescência</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Indústria</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>Informações da imagem</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Unidade: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>Declive horizontal</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>Declive vertical</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>Declive estático</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>Declive rolante</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>Ciclo baixo-cima</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>Atraso de linha</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>Altura da fenda</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>Desligado (arrefecimento a água)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Ventoinha %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>Início da exposição</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>Fim da leitura</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>Exposição global</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Disparo pronto</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>Ferramenta de medição</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>Camada de medição</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grelha</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Régua</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Barra de escala</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dados de medição</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Tabela de calibração</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Fluxo de medição</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>Grupo de propriedades da ferramenta</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>Perfil de linha</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>Pseudocor</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Composição de cor</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>Processamento avançado</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>Contagem manual por classes</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Contagem por classes</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Binarização</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>Filtrar/Extrair/Inverter</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Consola</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Tabela de contagem automática</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Estatísticas de contagem automática</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>Desconvolução</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Estado da câmara</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Equilíbrio de brancos</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Gravação de ficheiros</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>Captura diferida</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>Controlo da exposição</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>Controlo GenICam</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>Grupo de parâmetros do utilizador</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Gravação de vídeo</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>Correção de fundo</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histograma (direto)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (direto)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Junção de imagens (direto)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Outras definições</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aquisição</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>Campo escuro/Fluorescência</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Controlo de temperatura</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Focagem automática</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>Profundidade de bits</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>Entrada de disparo</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>Saída de disparo</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>Processamento de imagem</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>Binning</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>Definições auxiliares</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>Controlo do obturador rolante</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de visualização</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>Pré-processamento</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Pós-processamento</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>Análise de ROI</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>Registo da câmara</translation>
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
        <translation>Contagem de fotões</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Focagem espetral</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Junção</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Subtrair fundo</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>A imagem de fundo não corresponde!</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>O ficheiro da imagem de fundo não existe!</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>A imagem de referência não corresponde!</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>O ficheiro da imagem de referência não existe!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>Propriedades de desenho</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>Propriedades do espetro</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>Guardar espetro</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>relógio de píxel</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>profundidade de bits</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>exposição automática</translation>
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
        <translation>Equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>velocidade da ventoinha</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>níveis automáticos</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>ganho global</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>histograma </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>canal ativo</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>realce</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>calibração de píxeis defeituosos</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>redução de ruído</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>calibração de campo plano</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>reinício da exposição longa</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>formato de dados</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>correção da gama dinâmica</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Equilíbrio de pretos</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>modo de imagem</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>modo multicâmara</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>modo de frequência da rede</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>rotação de 90° para a direita</translation>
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
        <translation>carimbo de data/hora</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>desvio do nível de preto</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>estado da focagem automática</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>ganho PGA do sensor</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>modo de tempo de exposição automático</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>binning por soma</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>binning por média</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>modo de focagem encaixe C</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>aquecimento da janela</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>estado da exposição automática</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>estado do equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>modo de imagem de teste</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>reposição do sensor</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>ganho PGA alto</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>ganho PGA baixo</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>relógio de píxel 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>relógio de píxel 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>grau dos níveis automáticos</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>modo de sobreposição da exposição</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>estado da câmara</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>modo de varrimento rolante</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>atraso de linha do varrimento rolante</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>altura da fenda do varrimento rolante</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>direção do varrimento rolante</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>reposição da direção do varrimento rolante</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>compensação de contraluz</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>antinevoeiro eletrónico</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>gama</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>supressão de luz intensa</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>gravação dos parâmetros da câmara</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>carregamento dos parâmetros da câmara</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>ISP da câmara</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>memória intermédia</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>visibilidade</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>obturador</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>filtro de sinal</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>tipo de exposição automática</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>tipo de equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>modo de baixo consumo</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>tempo de exposição</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>nível alvo</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>nitidez</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>nível de calibração de píxeis defeituosos</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>valor K do HDR</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>contraste</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>nível esquerdo</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>nível direito</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>ganho do canal</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>saturação</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>temperatura de cor</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>matriz de cor</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>nível de preto com ganho alto</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>nível de preto com ganho baixo</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>Frequência da rede</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>matiz</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>brilho</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>claridade</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>nível de redução de ruído 3D</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>posição de focagem</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>taxa de fotogramas</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>hora de início</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>número do fotograma</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>intervalo</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>utilização do GPS</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>temperatura ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>humidade ambiente</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>controlo automático de temperatura</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>valor médio de cinzento</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>limiar de cinzento médio</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>limiar de realce</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>parâmetro de realce</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>tempo de exposição máx.</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>tempo de exposição mín.</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>ganho máx.</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>ganho mín.</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>parâmetro antinevoeiro</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>percentagem ignorada pelos níveis automáticos</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>fim das propriedades</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>nível de medição</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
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
        <translation>Família</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Tamanho em pontos</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Rasurado</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Kerning</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Exportar durante a aquisição</translation>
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
        <translation>Contagem:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Média:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Máx.:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>Desv. pad.:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>SNR:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>Tamanho total</translation>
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
        <translation>Múltipla</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>Definir ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>Definir ROI com o tamanho total</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>ROI múltipla</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>É possível selecionar no máximo 256 ROI!</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>As ROI selecionadas sobrepõem-se!</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>Predefinição:</translation>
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
        <translation>Definir ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Início X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Início Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>Região:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Reiniciar contagem</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>Arraste sobre a imagem da direita para desenhar um retângulo, ou clique em dois dos seus cantos.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>Arraste em volta de uma área da imagem da direita, ou clique, contorne-a e clique novamente.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>Nome do projeto:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nome da amostra:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nome do utilizador:</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Modelos de relatório:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>Nome do projeto:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Nome da amostra:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Nome do utilizador:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nome da imagem:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informações da imagem</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dados de medição</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Contagem por classes</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar relatório</translation>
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
        <translation>Relatório_1imagem</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>Atraso de linha:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>Altura da fenda:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>Velocidade de varrimento:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/linha</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>Direção de leitura:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>Reposição da direção de leitura:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Mostrar régua</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>Intervalo de unidade</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>Altura da régua</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>Largura da régua</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>Cor da régua</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>Tipo de letra da régua</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Guardar em</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>Para RAM</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>Para disco</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>Imagens por pilha:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>Buffer RAM:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>Buffer de aquisição:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>Estado do buffer de aquisição:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>Buffer de escrita:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>Estado do buffer de escrita:</translation>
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
        <translation>img.</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Predefinição</translation>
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
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Tipo de letra do texto</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor do contorno</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Espessura do contorno</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Sem fundo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Em baixo</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>Selecione um ficheiro</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Converter para CSV</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modificar DPI</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>DPI de destino:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informações da imagem</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Dados de medição</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Contagem por classes</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Relatório_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Não foi possível imprimir o relatório.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>Não é possível ler o modelo de relatório %1.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>Não foi possível escrever estes relatórios:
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
        <translation>Sem câmara</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Pré-visualização de ficheiros</translation>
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
        <translation>N.º de série do firmware</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>N.º de série do SDK</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Histograma (direto)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Junção de imagens (direto)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (direto)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>Memória insuficiente para a junção de imagens!</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>Memória insuficiente para o EDF!</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>Mantenha o tempo de exposição abaixo de 50 ms e mova a platina lentamente!</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>Guardado com êxito.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>A utilização de memória é demasiado elevada. (Memória &gt; memória livre ou utilização &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>Continuar a junção de imagens pode fazer com que o software termine de forma anormal.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>Sugestão:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. Clique no botão «Guardar» para guardar a imagem unida.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. Feche outros programas em execução para libertar memória.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Êxito</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>A imagem (%1 x %2) é demasiado pequena para %3 níveis de pirâmide: cada lado precisa de pelo menos %4 píxeis.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>Já existe uma instância em execução. Pretende terminar esse processo?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>Contagens</translation>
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
        <translation>Número do píxel</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>Posição na série</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Contagens</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>Auxílio de focagem</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>Linhas de retícula</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Limiar:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>Seleção espetral</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>Posição de medição:</translation>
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
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeis</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>Proporção de espaço livre acima da linha espetral</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>Propriedades da linha espetral</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>Cor da linha espetral</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo da linha</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>Propriedades dos picos</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>Tamanho dos picos</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Cor dos picos</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Focagem espetral</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Tipo de letra do texto</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Linha traço-ponto-ponto</translation>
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
        <translation>Formulário</translation>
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
        <translation>Subtrair fundo</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>Referência:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Escolher caminho de abertura</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Ficheiro:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>Largura de sobreposição:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>Proporção de dados sobrepostos:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Junção</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Razão</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>Abrir ficheiro SPE</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>Não foi possível unir os espetros: cada ficheiro da lista tem de ser um espetro legível e cada largura de sobreposição tem de caber nos dois espetros que une.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>Cinzento</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Número do píxel</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Fluorescência</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>Adicionar tipo de corante</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>     Cor:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Atual:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>Adicionar a novo corante</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>Novo corante:</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>Junção (direto)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Memória:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>Memória livre:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>Utilização de memória:</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Alta velocidade</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Subtrair fundo</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>Imagem de fundo: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Imagem de referência:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>Ficheiros TIFF(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>Ficheiros HVR(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Escolher caminho de abertura</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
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
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>Temp. alvo:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Atual:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Estado da ventoinha</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>Ventoinha:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>Arrefecimento a água</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Certifique-se de que o circulador de água funciona normalmente; caso contrário, a ventoinha volta a ligar-se após alguns minutos para evitar danificar a câmara.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Definir </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>estado da ventoinha </translation>
    </message>
    <message>
        <source>To </source>
        <translation>para </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>Estado do TEC</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>Confirme se pretende colocar a câmara na câmara de vácuo</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Controlo de temperatura</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>Existe risco de embaciamento.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>Alarme de temperatura</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>A temperatura da câmara é demasiado elevada. Verifique o ambiente em redor da câmara e desligue-a assim que possível!</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Modelos de relatório:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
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
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportação em lote</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Nome da imagem:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>Exportação em lote </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>O modelo predefinido não pode ser eliminado.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Relatório_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Tipo de letra do texto</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>Fotografia time-lapse</translation>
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
        <translation>Capturar como imagens</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>Gravar como vídeo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>Tem a certeza de que pretende fechar a janela?</translation>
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
        <translation>Padrão (com sobreposição)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>Padrão (sem sobreposição)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>Modo de saída:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Disparo pronto</translation>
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
        <translation>Atraso:</translation>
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
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Definir </translation>
    </message>
    <message>
        <source>To </source>
        <translation>para </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>porta de saída de disparo </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>tipo de saída de disparo </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>flanco de saída de disparo </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Nível de disparo:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>Imagens/sinal:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>Exposição:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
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
        <translation>Atraso:</translation>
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
        <translation>Filtro de sinal:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Definir </translation>
    </message>
    <message>
        <source>To </source>
        <translation>para </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>modo de disparo </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>modo de exposição </translation>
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
        <translation>Tempo de exposição (prioridade)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>Ganho (prioridade)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>Tempo de exposição máx.:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>Intervalo: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>Ganho máx.:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Nível de medição:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Nível alvo:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Configuração da exposição automática</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>Intervalo: [</translation>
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
        <translation>Codificador:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>Configuração de vídeo</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>Imagem completa (sem compressão)</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Gravação de vídeo</translation>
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
        <translation>Paragem automática</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>Gravar áudio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>Ajuste (direto)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Aquisição</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análise</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visível</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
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
        <translation>Fundo preto</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Guardar imagem como...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>Recortar imagem</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Informações da imagem</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>Fechar comparação</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>Imagem</translation>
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
        <translation>Contagens</translation>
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
        <translation>Média</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>Desv. pad.</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Equilíbrio de brancos automático</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>Equilíbrio de brancos por área</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Vermelho:</translation>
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
        <translation>Temp. cor:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Equilíbrio de pretos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>Mostrar diretório de ficheiros</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Modificar DPI</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Converter para CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Processamento em lote</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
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