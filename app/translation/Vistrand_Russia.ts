<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>More Information</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
</context>
<context>
    <name>AcquireProgressUI</name>
    <message>
        <source>To RAM : </source>
        <translation>В ОЗУ: </translation>
    </message>
    <message>
        <source>Record : </source>
        <translation>Запись: </translation>
    </message>
    <message>
        <source>To Disk : </source>
        <translation>На диск: </translation>
    </message>
    <message>
        <source>Converting to TIF : </source>
        <translation>Преобразование в TIF: </translation>
    </message>
    <message>
        <source>Total Time : </source>
        <translation>Общее время: </translation>
    </message>
    <message>
        <source>Delaying : </source>
        <translation>Задержка: </translation>
    </message>
    <message>
        <source>Dropped : </source>
        <translation>Отброшено: </translation>
    </message>
</context>
<context>
    <name>AcquireUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Use Fixed Path</source>
        <translation>Фиксированный путь</translation>
    </message>
    <message>
        <source>Use Dialog Select Path</source>
        <translation>Выбор пути в диалоге</translation>
    </message>
    <message>
        <source>Path :</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>  ...  </source>
        <translation>  ...  </translation>
    </message>
    <message>
        <source>File Name :</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Total Frame :</source>
        <translation>Всего кадров:</translation>
    </message>
    <message>
        <source>Total Time :</source>
        <translation>Общее время:</translation>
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
        <translation>Задержка:</translation>
    </message>
    <message>
        <source>Save the Adjusted Image</source>
        <translation>Сохранять с коррекцией</translation>
    </message>
    <message>
        <source>Image Metadata</source>
        <translation>Метаданные изображения</translation>
    </message>
    <message>
        <source>Keep Live Preview</source>
        <translation>Живой просмотр</translation>
    </message>
    <message>
        <source>Keep live preview updated while acquiring</source>
        <translation>Обновлять живой просмотр во время съёмки</translation>
    </message>
    <message>
        <source>Depth Convert</source>
        <translation>Смена разрядности</translation>
    </message>
    <message>
        <source>9~15bit Convert To 16bit</source>
        <translation>9–15 бит в 16 бит</translation>
    </message>
    <message>
        <source>Choose capture path</source>
        <translation>Выбор пути сохранения</translation>
    </message>
    <message>
        <source>The file name cannot contain any
of the following characters:\/:*?"&lt;&gt;|</source>
        <translation>Имя файла не может содержать
следующие символы:\/:*?"&lt;&gt;|</translation>
    </message>
</context>
<context>
    <name>AddCustomDyeTypeDialog</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please enter a type Name.</source>
        <translation>Введите имя типа.</translation>
    </message>
    <message>
        <source>Name already exists.</source>
        <translation>Такое имя уже существует.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Dye Type Name : </source>
        <translation>Имя типа красителя: </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>AdvancedProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Сшивка изображений</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Сшивка</translation>
    </message>
    <message>
        <source>Extend Depth of Field</source>
        <translation>Расширенная глубина резкости</translation>
    </message>
    <message>
        <source>EDF</source>
        <translation>EDF</translation>
    </message>
    <message>
        <source>High-Dynamic Range</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>EDF Quality :</source>
        <translation>Качество EDF:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Стерео, низкое</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Стерео, высокое</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size and have overlapping fields of view to produce a segmented panorama or high-resolution image.</source>
        <translation>Выберите несколько изображений одного размера с перекрывающимися полями зрения, чтобы получить панораму или изображение высокого разрешения.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different depth of field to focus stacking.</source>
        <translation>Выберите несколько изображений одного размера, снятых на разной глубине фокуса, для фокус-стекинга.</translation>
    </message>
    <message>
        <source>Please select multiple images of the same size but captured at different exposures to reconstruct a picture with light and dark details.</source>
        <translation>Выберите несколько изображений одного размера, снятых с разной экспозицией, чтобы получить изображение с деталями в светах и тенях.</translation>
    </message>
</context>
<context>
    <name>AngleItem</name>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
</context>
<context>
    <name>AutoCountPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>Target Color</source>
        <translation>Цвет объектов</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Толщина контура</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
</context>
<context>
    <name>AutoCountStatisticsUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>AutoCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>AutoCountUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Start Counting</source>
        <translation>Подсчитать</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Таблица</translation>
    </message>
</context>
<context>
    <name>AuxiliarySettingUI</name>
    <message>
        <source>Test Image :</source>
        <translation>Тестовый кадр:</translation>
    </message>
    <message>
        <source>Work Indicator Light</source>
        <translation>Индикатор работы</translation>
    </message>
    <message>
        <source>Windows Heating</source>
        <translation>Подогрев окна</translation>
    </message>
    <message>
        <source>Test Image Mode Select </source>
        <translation>Режим тестового изображения </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
</context>
<context>
    <name>BatchProcessingUI</name>
    <message>
        <source>Batch Processing</source>
        <translation>Пакетная обработка</translation>
    </message>
    <message>
        <source>Extract HVR to TIF</source>
        <translation>Извлечь HVR в TIF</translation>
    </message>
    <message>
        <source>Directory :</source>
        <translation>Каталог:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please select directory</source>
        <translation>Выберите каталог</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>Выберите допустимый каталог</translation>
    </message>
    <message>
        <source>No HVR files found</source>
        <translation>Файлы HVR не найдены</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Преобразование...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Converting %1 (%2 / %3)</source>
        <translation>Преобразование %1 (%2 / %3)</translation>
    </message>
    <message>
        <source>Cancelled. Success: %1, Failed: %2</source>
        <translation>Отменено. Успешно: %1, с ошибкой: %2</translation>
    </message>
    <message>
        <source>Finished. Success: %1, Failed: %2</source>
        <translation>Готово. Успешно: %1, с ошибкой: %2</translation>
    </message>
</context>
<context>
    <name>BinningManager</name>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
</context>
<context>
    <name>BinningUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Гориз.:</translation>
    </message>
    <message>
        <source>Vertical :</source>
        <translation>Верт.:</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Binning Mode :</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Extended DR</source>
        <translation>Расш. ДД</translation>
    </message>
    <message>
        <source>When Extended Dynamic Range is enabled,
and if using binning,the bit depth of the 
image will be extended to 32-Bit to provide 
headroom for the summation of the pixels.
32-Bit Mode is enabled. </source>
        <translation>При включённом расширенном динамическом
диапазоне и биннинге разрядность изображения
увеличивается до 32 бит, чтобы сумма
пикселей не переполнялась.
Включён 32-битный режим. </translation>
    </message>
</context>
<context>
    <name>CalibrationTableUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Password Setting</source>
        <translation>Установка пароля</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Пиксели:</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Electric Nose Wheel Config</source>
        <translation>Настройка моторизованного револьвера</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>TotalPixel</source>
        <translation>Всего пикселей</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Unit/Pixel</source>
        <translation>Единиц/пиксель</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Такое имя уже существует, введите другое!</translation>
    </message>
    <message>
        <source>Are you sure to delete the calibration?</source>
        <translation>Удалить калибровку?</translation>
    </message>
    <message>
        <source>INI File(*.ini)</source>
        <translation>Файл INI(*.ini)</translation>
    </message>
    <message>
        <source>Load Calibration Table</source>
        <translation>Загрузить таблицу калибровок</translation>
    </message>
    <message>
        <source>Save Calibration Table</source>
        <translation>Сохранить таблицу калибровок</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The file %1 holds no calibration table.</source>
        <translation>Файл %1 не содержит таблицы калибровок.</translation>
    </message>
</context>
<context>
    <name>CalibrationUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Нарисовать</translation>
    </message>
    <message>
        <source>Pixels :</source>
        <translation>Пиксели:</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Length :</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Name already exists, please re-fill in a name!</source>
        <translation>Такое имя уже существует, введите другое!</translation>
    </message>
    <message>
        <source>The length or pixels of calibration can't be zero.</source>
        <translation>Длина и число пикселей калибровки не могут быть равны нулю.</translation>
    </message>
    <message>
        <source>Apply success!</source>
        <translation>Применено!</translation>
    </message>
</context>
<context>
    <name>CameraAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Hue :</source>
        <translation>Оттенок:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Гамма:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>Permeability :</source>
        <translation>Прозрачность:</translation>
    </message>
    <message>
        <source>Offset :</source>
        <translation>Смещение:</translation>
    </message>
    <message>
        <source>Shooting Adjustment</source>
        <translation>Настройка съёмки</translation>
    </message>
    <message>
        <source>Image Enhance Save</source>
        <translation>Сохранять улучшенное изображение</translation>
    </message>
    <message>
        <source>Detail Enhance :</source>
        <translation>Усиление деталей:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Denoise :</source>
        <translation>Шумоподавление:</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>CameraLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Auto Min</source>
        <translation>Авто мин.</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Auto Max</source>
        <translation>Авто макс.</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Число:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Мин.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Макс.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Среднее:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>СКО:</translation>
    </message>
    <message>
        <source>Ignore :</source>
        <translation>Игнорировать:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Logarithm</source>
        <translation>Логарифм.</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
</context>
<context>
    <name>CameraLogManager</name>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Change The Red Channel For White Balance</source>
        <translation>Изменено: красный канал баланса белого</translation>
    </message>
    <message>
        <source>Change The Green Channel For White Balance</source>
        <translation>Изменено: зелёный канал баланса белого</translation>
    </message>
    <message>
        <source>Change The Blue Channel For White Balance</source>
        <translation>Изменено: синий канал баланса белого</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Изменено: </translation>
    </message>
    <message>
        <source> To </source>
        <translation> → </translation>
    </message>
    <message>
        <source>Set Auto Levels Disable</source>
        <translation>Изменено: автоуровни → выкл.</translation>
    </message>
    <message>
        <source>Set Auto Left Levels Enable</source>
        <translation>Изменено: автоуровень слева → вкл.</translation>
    </message>
    <message>
        <source>Set Auto Right Levels Enable</source>
        <translation>Изменено: автоуровень справа → вкл.</translation>
    </message>
    <message>
        <source>Set Auto Levels Enable</source>
        <translation>Изменено: автоуровни → вкл.</translation>
    </message>
    <message>
        <source> Not Correction</source>
        <translation> → без коррекции</translation>
    </message>
    <message>
        <source> Grab Frame,</source>
        <translation> → захват кадров</translation>
    </message>
    <message>
        <source> Calculate And Correction</source>
        <translation> → расчёт и коррекция</translation>
    </message>
    <message>
        <source> Correction</source>
        <translation> → коррекция</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> → выкл.</translation>
    </message>
    <message>
        <source> Enable</source>
        <translation> → вкл.</translation>
    </message>
</context>
<context>
    <name>CameraLogUI</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>CameraManager</name>
    <message>
        <source>Focusing</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus completed</source>
        <translation>Фокусировка завершена</translation>
    </message>
    <message>
        <source>Defocus</source>
        <translation>Расфокусировка</translation>
    </message>
</context>
<context>
    <name>CameraPropertyUI</name>
    <message>
        <source>Water Cooling</source>
        <translation>Водяное охлаждение</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Убедитесь, что водяной охладитель работает нормально, иначе через несколько минут вентилятор будет снова включён, чтобы не допустить перегрева камеры.</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Мин.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Макс.:</translation>
    </message>
    <message>
        <source>Increment:</source>
        <translation>Шаг:</translation>
    </message>
</context>
<context>
    <name>CameraStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>CameraTypeSetDialog</name>
    <message>
        <source>Select Camera Type</source>
        <translation>Выбор типа камеры</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Установить</translation>
    </message>
</context>
<context>
    <name>CameraUI</name>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Съёмка</translation>
    </message>
</context>
<context>
    <name>CameraUpdateThread</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Image opening failed.</source>
        <translation>Не удалось открыть изображение.</translation>
    </message>
    <message>
        <source>Camera connected successfully and enjoy </source>
        <translation>Камера успешно подключена. Приятной работы с </translation>
    </message>
</context>
<context>
    <name>CapturePreviewUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>ClassCountManager</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
</context>
<context>
    <name>ClassCountTableUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Total Class :</source>
        <translation>Всего классов:</translation>
    </message>
    <message>
        <source>Total Count :</source>
        <translation>Всего объектов:</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>ClassCount_</source>
        <translation>Подсчёт_классов_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
</context>
<context>
    <name>ClassCountUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The class name already exists.</source>
        <translation>Класс с таким именем уже существует.</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Coordinate Axis(X/Y)</source>
        <translation>Оси координат(X/Y)</translation>
    </message>
    <message>
        <source>Curve(X/Y)</source>
        <translation>Кривые(X/Y)</translation>
    </message>
    <message>
        <source>Colorimetric Card</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>Shortcut Tool</source>
        <translation>Панель быстрых инструментов</translation>
    </message>
    <message>
        <source>Status Module</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Please select application type :</source>
        <translation>Выберите тип применения:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общий</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>Физический</translation>
    </message>
    <message>
        <source>Please select display mode :</source>
        <translation>Выберите режим отображения:</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU </source>
        <translation>ЦП </translation>
    </message>
    <message>
        <source>Visibility Setting</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Preview Window</source>
        <translation>Окно предпросмотра</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Настройка вступит в силу после перезапуска приложения.</translation>
    </message>
</context>
<context>
    <name>ConversionFormulaConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Формула пересчёта:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Conversion Formula Config</source>
        <translation>Настройка формулы пересчёта</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Conversation formula is invalid.</source>
        <translation>Недопустимая формула пересчёта.</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Image is too large to open.</source>
        <translation>Изображение слишком велико для открытия.</translation>
    </message>
    <message>
        <source>Insufficient memory to open image.</source>
        <translation>Недостаточно памяти для открытия изображения.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Image saving failed.</source>
        <translation>Не удалось сохранить изображение.</translation>
    </message>
</context>
<context>
    <name>CoverUI</name>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Выбрать маску</translation>
    </message>
    <message>
        <source>Set Area and Coordinate of Mask</source>
        <translation>Задать область и координаты маски</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Начало X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Начало Y:</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Прозрачность:</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Cross Style</source>
        <translation>Вид перекрестия</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Точечная линия</translation>
    </message>
    <message>
        <source>Cross Length</source>
        <translation>Длина перекрестия</translation>
    </message>
    <message>
        <source>Pickbox Length</source>
        <translation>Размер рамки захвата</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>DarkFieldCorrectDialog</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Dark Field Correction Wizard</source>
        <translation>Мастер коррекции темнового кадра</translation>
    </message>
    <message>
        <source>Please make the camera in dark field and choose frames, then click the "Correct" button to enable "Dark Field Correction".</source>
        <translation>Затемните камеру, выберите число кадров и нажмите кнопку «Коррекция», чтобы включить «Коррекцию темнового кадра».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройства</translation>
    </message>
</context>
<context>
    <name>DisplayModeUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>General View</source>
        <translation>Общий вид</translation>
    </message>
    <message>
        <source>Physics View</source>
        <translation>Физический вид</translation>
    </message>
    <message>
        <source>2D With Peak Labels View</source>
        <translation>2D-вид с метками пиков</translation>
    </message>
    <message>
        <source>2D View</source>
        <translation>2D-вид</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-вид</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Peak Number :</source>
        <translation>Число пиков:</translation>
    </message>
    <message>
        <source>X-Axis Configuration</source>
        <translation>Настройка оси X</translation>
    </message>
    <message>
        <source>Label :</source>
        <translation>Подпись:</translation>
    </message>
    <message>
        <source>Unit :</source>
        <translation>Единица:</translation>
    </message>
    <message>
        <source>Conversion Formula :</source>
        <translation>Формула пересчёта:</translation>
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
        <translation>Применить</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Номер пикселя</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Длина волны</translation>
    </message>
</context>
<context>
    <name>DisplayModeUIManager</name>
    <message>
        <source>Pixel Number</source>
        <translation>Номер пикселя</translation>
    </message>
    <message>
        <source>Wavelength</source>
        <translation>Длина волны</translation>
    </message>
</context>
<context>
    <name>DrawPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Name Prefix</source>
        <translation>Префикс имени</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Показывать имя</translation>
    </message>
    <message>
        <source>Show Data Type Name</source>
        <translation>Показывать тип данных</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Точечная линия</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Штрих-пунктир-пунктир</translation>
    </message>
    <message>
        <source>Graphics Color</source>
        <translation>Цвет графики</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Без фона</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Link Line</source>
        <translation>Выносная линия</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Graphics Name</source>
        <translation>Имя графики</translation>
    </message>
    <message>
        <source>No graphics has been selected. The Graphics name can't be edited.</source>
        <translation>Графика не выбрана. Имя графики нельзя изменить.</translation>
    </message>
</context>
<context>
    <name>EDFUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (онлайн)</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Stereo Low</source>
        <translation>Стерео, низкое</translation>
    </message>
    <message>
        <source>Stereo High</source>
        <translation>Стерео, высокое</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>EnterPasswordDialog</name>
    <message>
        <source>Please Enter Password :</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Password hint :</source>
        <translation>Подсказка к паролю:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Incorrect password .</source>
        <translation>Неверный пароль.</translation>
    </message>
</context>
<context>
    <name>ExposureControlManager</name>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Area </source>
        <translation>Область </translation>
    </message>
    <message>
        <source>High Dynamic</source>
        <translation>Высокий ДД</translation>
    </message>
    <message>
        <source>High Gain</source>
        <translation>Высокое усил.</translation>
    </message>
    <message>
        <source>Low Gain</source>
        <translation>Низкое усил.</translation>
    </message>
    <message>
        <source>High Gain_HS</source>
        <translation>Высокое усиление_HS</translation>
    </message>
    <message>
        <source>Low Gain_HS</source>
        <translation>Низкое усиление_HS</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Высокая чувствительность</translation>
    </message>
    <message>
        <source>High Dynamic_16bit</source>
        <translation>Высокий ДД_16bit</translation>
    </message>
    <message>
        <source>High Gain_12bit</source>
        <translation>Высокое усиление_12bit</translation>
    </message>
    <message>
        <source>Low Gain_12bit</source>
        <translation>Низкое усиление_12bit</translation>
    </message>
    <message>
        <source>High Gain_14bit</source>
        <translation>Высокое усиление_14bit</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Высокая скорость</translation>
    </message>
    <message>
        <source>Global Reset</source>
        <translation>Глобальный сброс</translation>
    </message>
    <message>
        <source>Global Reset(HDR)</source>
        <translation>Глобальный сброс (HDR)</translation>
    </message>
    <message>
        <source>Global Reset(H.Speed)</source>
        <translation>Глобальный сброс (выс. скор.)</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>HighGain</source>
        <translation>Высокое усиление</translation>
    </message>
    <message>
        <source>LowGain</source>
        <translation>Низкое усиление</translation>
    </message>
    <message>
        <source>Low Noise</source>
        <translation>Низкий шум</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Rolling</source>
        <translation>Скользящий</translation>
    </message>
</context>
<context>
    <name>ExposureUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Gain Mode :</source>
        <translation>Режим усил.:</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Gain :</source>
        <translation>Усиление:</translation>
    </message>
    <message>
        <source>Exposure Mode :</source>
        <translation>Экспозиция:</translation>
    </message>
    <message>
        <source>AE Once</source>
        <translation>Разовая АЭ</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Настройка автоэкспозиции</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Target :</source>
        <translation>Цель:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Выдержка:</translation>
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
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Depth :</source>
        <translation>Бит:</translation>
    </message>
    <message>
        <source>Frame Rate :</source>
        <translation>Кадр/с:</translation>
    </message>
    <message>
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <source>Shutter :</source>
        <translation>Затвор:</translation>
    </message>
    <message>
        <source>Parameter max: </source>
        <translation>Макс. значение: </translation>
    </message>
    <message>
        <source>Set Exposure Mode To </source>
        <translation>Изменено: режим экспозиции → </translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Изменено: </translation>
    </message>
    <message>
        <source>Resolution </source>
        <translation>разрешение </translation>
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
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Don't show again.</source>
        <translation>Больше не показывать.</translation>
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
        <translation>Не удаётся прочитать изображение %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>FVBUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Area Selection</source>
        <translation>Выбор области</translation>
    </message>
    <message>
        <source>FVB</source>
        <translation>FVB</translation>
    </message>
    <message>
        <source>Auto FVB</source>
        <translation>Авто FVB</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Top :</source>
        <translation>Верх:</translation>
    </message>
    <message>
        <source>Bottom :</source>
        <translation>Низ:</translation>
    </message>
    <message>
        <source>Speeding up</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Speeding up needs a band of at least 4 rows.</source>
        <translation>Для ускорения нужна полоса не менее 4 строк.</translation>
    </message>
</context>
<context>
    <name>FileSaveManager</name>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>FileSystemView</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Этот компьютер</translation>
    </message>
</context>
<context>
    <name>FilmStrip</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>File does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>Image open failed.</source>
        <translation>Не удалось открыть изображение.</translation>
    </message>
    <message>
        <source>Are you sure to close all image?</source>
        <translation>Закрыть все изображения?</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Не удалось удалить.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Не удалось переименовать.</translation>
    </message>
</context>
<context>
    <name>FilmStripMenu</name>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Закрыть </translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Закрыть все</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Save Compare</source>
        <translation>Сохранить сравнение</translation>
    </message>
    <message>
        <source>Extract to HVR</source>
        <translation>Извлечь в HVR</translation>
    </message>
    <message>
        <source>Extract to TIF</source>
        <translation>Извлечь в TIF</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Сведения об изображении</translation>
    </message>
</context>
<context>
    <name>FlatFieldCorrectDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Flat Field Wizard</source>
        <translation>Мастер плоского поля</translation>
    </message>
    <message>
        <source>Please make background area blank, then click next button.</source>
        <translation>Освободите фон в поле зрения и нажмите кнопку «Далее».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The camera did not finish the flat field calibration in time. Please try again.</source>
        <translation>Камера не завершила калибровку плоского поля вовремя. Повторите попытку.</translation>
    </message>
    <message>
        <source>Please change background and click OK button to finish the flat fielding.</source>
        <translation>Смените фон и нажмите кнопку «OK», чтобы завершить коррекцию плоского поля.</translation>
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
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Continuous Focusing</source>
        <translation>Непрерывная фокусировка</translation>
    </message>
    <message>
        <source>One-Shot AF</source>
        <translation>Однократный АФ</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Focus Position :</source>
        <translation>Положение фокуса:</translation>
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
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Whether to save current measurements?</source>
        <translation>Сохранить текущие измерения?</translation>
    </message>
    <message>
        <source>Delete all measurement data!</source>
        <translation>Все данные измерений будут удалены!</translation>
    </message>
</context>
<context>
    <name>FrameProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Frame Integral/3D Denoise</source>
        <translation>Интегрирование кадров/3D-шумоподавление</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Кадры:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Время:</translation>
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
        <translation>Накопление</translation>
    </message>
    <message>
        <source>3D Denoise</source>
        <translation>3D-шумоподавл.</translation>
    </message>
</context>
<context>
    <name>FrameSaveManager</name>
    <message>
        <source>Image Saving</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Недостаточно памяти для сохранения изображения!</translation>
    </message>
    <message>
        <source>Could not write "%1"; the capture has stopped.</source>
        <translation>Не удалось записать «%1»; съёмка остановлена.</translation>
    </message>
    <message>
        <source>Disk space not enough.</source>
        <translation>Недостаточно места на диске.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Record failed. Set append record mode error.</source>
        <translation>Ошибка записи. Не удалось задать режим дозаписи.</translation>
    </message>
    <message>
        <source>Record failed. Create file error, the frame size is too large.</source>
        <translation>Ошибка записи. Не удалось создать файл: кадр слишком велик.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Save failed. Please set the total time to be greater than the exposure time.</source>
        <translation>Не удалось сохранить. Общее время должно быть больше времени экспозиции.</translation>
    </message>
    <message>
        <source>Acquisition finished.</source>
        <translation>Съёмка завершена.</translation>
    </message>
    <message>
        <source>Frames not written: %1</source>
        <translation>Не записано кадров: %1</translation>
    </message>
    <message>
        <source>Frames dropped, the write buffer was full: %1</source>
        <translation>Отброшено кадров, буфер записи заполнен: %1</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Не удаётся прочитать изображение %1.</translation>
    </message>
    <message>
        <source>The video "%1" plays at %2 frames a second; its frames came at %3.</source>
        <translation>Видео «%1» воспроизводится с частотой %2 кадров в секунду; его кадры поступали с частотой %3.</translation>
    </message>
    <message>
        <source>Frames skipped, the save had no room for them: %1</source>
        <translation>Пропущено кадров, сохранению не хватило места: %1</translation>
    </message>
    <message>
        <source>%1 frames skipped: the save could not keep up with the camera.</source>
        <translation>Пропущено кадров: %1 — сохранение не успевало за камерой.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit into the free memory.</source>
        <translation>Снимается только %1 из %2 запрошенных кадров: больше не помещается в свободную память.</translation>
    </message>
    <message>
        <source>Only %1 of the %2 frames asked for are taken: no more fit onto the save disk.</source>
        <translation>Снимается только %1 из %2 запрошенных кадров: больше не помещается на диск сохранения.</translation>
    </message>
    <message>
        <source>Frames kept in "%1": %2</source>
        <translation>Сохранено кадров в «%1»: %2</translation>
    </message>
    <message>
        <source>The incomplete video "%1" was removed.</source>
        <translation>Незавершённое видео «%1» удалено.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has stopped.</source>
        <translation>Камера отключена; съёмка остановлена.</translation>
    </message>
    <message>
        <source>Frames taken: %1</source>
        <translation>Снято кадров: %1</translation>
    </message>
    <message>
        <source>Disk space not enough; the capture has stopped.</source>
        <translation>Недостаточно места на диске; съёмка остановлена.</translation>
    </message>
    <message>
        <source>The camera does not offer saving "%1"; the capture has stopped.</source>
        <translation>Камера не поддерживает сохранение «%1»; съёмка остановлена.</translation>
    </message>
    <message>
        <source>Record failed. The camera does not offer recording.</source>
        <translation>Ошибка записи. Камера не поддерживает запись видео.</translation>
    </message>
    <message>
        <source>The camera was disconnected; the capture has not started.</source>
        <translation>Камера отключена; съёмка не начата.</translation>
    </message>
</context>
<context>
    <name>GPUDrawFrame</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>GaugeDesk</name>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>The annotation file cannot be read.</source>
        <translation>Не удалось прочитать файл аннотаций.</translation>
    </message>
    <message>
        <source>The file is not a valid annotation file (layer count).</source>
        <translation>Файл не является допустимым файлом аннотаций (число слоёв).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1).</source>
        <translation>Файл аннотаций повреждён (слой %1).</translation>
    </message>
    <message>
        <source>The annotation file is damaged (layer %1, graphic %2).</source>
        <translation>Файл аннотаций повреждён (слой %1, графика %2).</translation>
    </message>
    <message>
        <source>The annotation file is damaged: %1.</source>
        <translation>Файл аннотаций повреждён: %1.</translation>
    </message>
    <message>
        <source>Graphic %1 of layer "%2" skipped: no measuring tool of type %3 is loaded.</source>
        <translation>Графика %1 слоя «%2» пропущена: не загружен измерительный инструмент типа %3.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Введите пароль</translation>
    </message>
</context>
<context>
    <name>GenICamExUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Operation Mode :</source>
        <translation>Режим работы:</translation>
    </message>
    <message>
        <source>AcquisitionLineRate :</source>
        <translation>Частота строк:</translation>
    </message>
    <message>
        <source>Exposure Time :</source>
        <translation>Время экспозиции:</translation>
    </message>
    <message>
        <source>TDI Stages P1 :</source>
        <translation>Ступени TDI P1:</translation>
    </message>
    <message>
        <source>Scan Direction :</source>
        <translation>Направление сканирования:</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>Формат пикселей:</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Режим запуска:</translation>
    </message>
    <message>
        <source>AnalogGain :</source>
        <translation>Аналог. усиление:</translation>
    </message>
    <message>
        <source>DigitalGain :</source>
        <translation>Цифр. усиление:</translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
</context>
<context>
    <name>GenIDeviceCore</name>
    <message>
        <source>Set %1 To %2</source>
        <translation>Изменено: %1 → %2</translation>
    </message>
    <message>
        <source>Set %1 To Enable</source>
        <translation>Изменено: %1 → вкл.</translation>
    </message>
    <message>
        <source>Set %1 To Disable</source>
        <translation>Изменено: %1 → выкл.</translation>
    </message>
    <message>
        <source>Set %1 Successfully</source>
        <translation>Выполнено: %1</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Изменено: %1</translation>
    </message>
</context>
<context>
    <name>GraphicsDataUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Real-time Save</source>
        <translation>Сохранение в реальном времени</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>Export to TXT</source>
        <translation>Экспорт в TXT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Measurement_Data_</source>
        <translation>Данные_измерений_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Can't open file for writting!</source>
        <translation>Не удалось открыть файл для записи!</translation>
    </message>
</context>
<context>
    <name>GridUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Line Number</source>
        <translation>Число линий</translation>
    </message>
    <message>
        <source>Line Interval</source>
        <translation>Шаг линий</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Solid Line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Точечная линия</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Штрих-пунктир-пунктир</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Цвет линий</translation>
    </message>
</context>
<context>
    <name>HLMainWindow</name>
    <message>
        <source>The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be saved.</source>
        <translation>Оперативная память заполнена. Если продолжить работу (измерения, сшивку или EDF), результаты могут не сохраниться.</translation>
    </message>
    <message>
        <source>The following ways to free RAM are recommended:</source>
        <translation>Рекомендуемые способы освободить память:</translation>
    </message>
    <message>
        <source>1. Clean up the thumbnails;</source>
        <translation>1. Очистите миниатюры;</translation>
    </message>
    <message>
        <source>2. Close the third party applications.</source>
        <translation>2. Закройте сторонние приложения.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>HLMoreInfoDialog</name>
    <message>
        <source>bit</source>
        <translation>бит</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>More Information</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Camera Information</source>
        <translation>Сведения о камере</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>File Version</source>
        <translation>Версия файла</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Process Type</source>
        <translation>Тип процесса</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>ОС</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Процессор</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>ОЗУ</translation>
    </message>
</context>
<context>
    <name>HLMultiRoiDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>HVAboutDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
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
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>HVInformationDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>HVPhysicalInfoDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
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
        <translation>Гамма:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>HotPlugManager</name>
    <message>
        <source>Please wait while the camera connection is updating.</source>
        <translation>Подождите, подключение камеры обновляется.</translation>
    </message>
    <message>
        <source>Add device</source>
        <translation>Устройство добавлено</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Устройство удалено</translation>
    </message>
</context>
<context>
    <name>HotplugBusyDialog</name>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>HvrConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Convert to TIF after Acquisition</source>
        <translation>Преобразовать в TIF после съёмки</translation>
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
        <translation>Настройка HVR</translation>
    </message>
</context>
<context>
    <name>IconRender</name>
    <message>
        <source>Add To Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Cd Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Support Large Image</source>
        <translation>Поддержка больших изображений</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкие</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупные</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Выберите два изображения или больше.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Размеры изображений не совпадают. Выберите изображения одного размера.</translation>
    </message>
</context>
<context>
    <name>IconRenderMenu</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>IconRenderView</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>A folder cannot be pasted into itself.</source>
        <translation>Папку нельзя вставить в саму себя.</translation>
    </message>
    <message>
        <source>Paste Failed.</source>
        <translation>Не удалось вставить.</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Удалить?</translation>
    </message>
    <message>
        <source>Delete Failed.</source>
        <translation>Не удалось удалить.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Rename Failed.</source>
        <translation>Не удалось переименовать.</translation>
    </message>
    <message>
        <source>newfolder</source>
        <translation>новая папка</translation>
    </message>
    <message>
        <source>New Folder Failed.</source>
        <translation>Не удалось создать папку.</translation>
    </message>
</context>
<context>
    <name>ImageAdjustUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Brightness :</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Гамма:</translation>
    </message>
    <message>
        <source>1.00</source>
        <translation>1.00</translation>
    </message>
    <message>
        <source>Contrast :</source>
        <translation>Контраст:</translation>
    </message>
    <message>
        <source>Saturation :</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>Sharpness :</source>
        <translation>Резкость:</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>ImageBinarizationUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Порог:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ImageCaptureUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Image Capture</source>
        <translation>Захват изображения</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>HVR Config</source>
        <translation>Настройка HVR</translation>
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
        <translation>Настройка JPG</translation>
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
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>ImageColorUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Color : </source>
        <translation>Цвет: </translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Извлечь</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
</context>
<context>
    <name>ImageConfigManager</name>
    <message>
        <source>Please select file</source>
        <translation>Выберите файл</translation>
    </message>
</context>
<context>
    <name>ImageDeconvolutionUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Iterations :</source>
        <translation>Итерации:</translation>
    </message>
    <message>
        <source>Kernel Size :</source>
        <translation>Размер ядра:</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process deconvolution!</source>
        <translation>Недостаточно памяти для деконволюции!</translation>
    </message>
    <message>
        <source>Calculating</source>
        <translation>Идёт расчёт</translation>
    </message>
</context>
<context>
    <name>ImageFluorescenceUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Select Source Images</source>
        <translation>Исходные изображения</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation>Совместить</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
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
        <translation>Цветовое совмещение</translation>
    </message>
    <message>
        <source>No image is checked. Check the source images on their thumbnails first.</source>
        <translation>Ни одно изображение не отмечено. Сначала отметьте исходные изображения на их миниатюрах.</translation>
    </message>
</context>
<context>
    <name>ImageInfoUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Rotate :</source>
        <translation>Поворот:</translation>
    </message>
    <message>
        <source>Zoom :</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Pos :</source>
        <translation>Поз.:</translation>
    </message>
    <message>
        <source>32bit Depth Scale :</source>
        <translation>Шкала 32-бит:</translation>
    </message>
    <message>
        <source>Value :</source>
        <translation>Значение:</translation>
    </message>
    <message>
        <source>RGB :</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Размер:</translation>
    </message>
</context>
<context>
    <name>ImageLevelsChart</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Диапазон:</translation>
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
        <translation>Авто</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Export Pixel Value</source>
        <translation>Экспорт пикселей</translation>
    </message>
    <message>
        <source>Count :</source>
        <translation>Число:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Мин.:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Макс.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Среднее:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>СКО:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>СКО</translation>
    </message>
    <message>
        <source>Pixel Value</source>
        <translation>Значение пикселя</translation>
    </message>
</context>
<context>
    <name>ImageNavigateUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Return Camera</source>
        <translation>Вернуться к камере</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ImageSaveManager</name>
    <message>
        <source>No lost frame.</source>
        <translation>Потерянных кадров нет.</translation>
    </message>
    <message>
        <source>Lost frame: </source>
        <translation>Потеряно кадров: </translation>
    </message>
    <message>
        <source>Image Saving</source>
        <translation>Сохранение изображения</translation>
    </message>
    <message>
        <source>There is not enough memory to save image!</source>
        <translation>Недостаточно памяти для сохранения изображения!</translation>
    </message>
</context>
<context>
    <name>ImageSegmentUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Segmentation</source>
        <translation>Сегментация</translation>
    </message>
    <message>
        <source>Auto Bright</source>
        <translation>Авто (светлые)</translation>
    </message>
    <message>
        <source>Auto Dark</source>
        <translation>Авто (тёмные)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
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
        <translation>Морфологическая обработка</translation>
    </message>
    <message>
        <source>Dilate</source>
        <translation>Дилатация</translation>
    </message>
    <message>
        <source>Erode</source>
        <translation>Эрозия</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Fill Hole</source>
        <translation>Заполнить отверстия</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Начать подсчёт заново</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>The region is empty: go back and draw it on the image, or choose All.</source>
        <translation>Область пуста: вернитесь и нарисуйте её на изображении или выберите «Все».</translation>
    </message>
</context>
<context>
    <name>ImageSmoothUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Smooth Type :</source>
        <translation>Тип сглаживания:</translation>
    </message>
    <message>
        <source>Radius : </source>
        <translation>Радиус: </translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Gaussian Blur</source>
        <translation>Размытие по Гауссу</translation>
    </message>
    <message>
        <source>Box Filter</source>
        <translation>Усредняющий фильтр</translation>
    </message>
    <message>
        <source>Median Blur</source>
        <translation>Медианный фильтр</translation>
    </message>
</context>
<context>
    <name>ImageStainPicker</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>ImageSubtractBackgroundUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Background Image :</source>
        <translation>Фоновое изображение:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Опорное изображение:</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ImageUI</name>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Автоподсчёт</translation>
    </message>
</context>
<context>
    <name>InformationMenu</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>The user manual is not installed on this computer:
%1</source>
        <translation>Руководство пользователя не установлено на этом компьютере:
%1</translation>
    </message>
    <message>
        <source>No program could open the user manual:
%1</source>
        <translation>Ни одна программа не смогла открыть руководство пользователя:
%1</translation>
    </message>
</context>
<context>
    <name>JpgImageSizeConfigureUI</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Basis :</source>
        <translation>Основа:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Пиксели</translation>
    </message>
    <message>
        <source>Horizontal(H) :</source>
        <translation>По горизонтали (H):</translation>
    </message>
    <message>
        <source>Vertical(V) :</source>
        <translation>По вертикали (V):</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Jpg Config</source>
        <translation>Настройка JPG</translation>
    </message>
</context>
<context>
    <name>LanguageUI</name>
    <message>
        <source>Language (Take effect after restarting application)</source>
        <translation>Язык (вступит в силу после перезапуска)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Настройка языка</translation>
    </message>
    <message>
        <source>The setting will take effect after restarting application.</source>
        <translation>Настройка вступит в силу после перезапуска приложения.</translation>
    </message>
</context>
<context>
    <name>LayerEditDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Layer name : </source>
        <translation>Имя слоя: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Sorry, the layer name has been used.</source>
        <translation>Слой с таким именем уже существует.</translation>
    </message>
</context>
<context>
    <name>LayerUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Save Start Measurement</source>
        <translation>Сохранять измерения при запуске</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущая</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Новый слой</translation>
    </message>
    <message>
        <source>Rename Layer</source>
        <translation>Переименовать слой</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Sorry. The background layer can't be deleted.</source>
        <translation>Фоновый слой нельзя удалить.</translation>
    </message>
    <message>
        <source>Sorry. The current layer can't be deleted.</source>
        <translation>Текущий слой нельзя удалить.</translation>
    </message>
    <message>
        <source>Successfully saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The measurements could not be saved.</source>
        <translation>Не удалось сохранить измерения.</translation>
    </message>
</context>
<context>
    <name>LevelsChartEx</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>LightFrequencyUI</name>
    <message>
        <source>Light Frequency</source>
        <translation>Частота сети</translation>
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
        <translation>Изменено: </translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоуг.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Поз.</translation>
    </message>
    <message>
        <source>Fluo_Intensity_Data_</source>
        <translation>Данные_интенсивности_флуор_</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>The camera could not start its capture: no live image.</source>
        <translation>Камера не смогла начать съёмку: нет живого изображения.</translation>
    </message>
</context>
<context>
    <name>MagnificationManager</name>
    <message>
        <source>Connect succeed.</source>
        <translation>Подключено.</translation>
    </message>
    <message>
        <source>Connect failed.</source>
        <translation>Не удалось подключиться.</translation>
    </message>
</context>
<context>
    <name>MathUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Арифметика</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить</translation>
    </message>
</context>
<context>
    <name>MeasureConfigManager</name>
    <message>
        <source>MetricsFlow</source>
        <translation>Сценарий измерений</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Параллельные</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Перпендикуляр</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Ломаная</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>RadiusCircle</source>
        <translation>Окружность (радиус)</translation>
    </message>
    <message>
        <source>3PointCircle</source>
        <translation>Окружность (3 точки)</translation>
    </message>
    <message>
        <source>DiameterCircle</source>
        <translation>Окружность (диаметр)</translation>
    </message>
    <message>
        <source>ConcentricCircles</source>
        <translation>Концентрические окружности</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Дуга</translation>
    </message>
    <message>
        <source>3PointAngle</source>
        <translation>Угол (3 точки)</translation>
    </message>
    <message>
        <source>4PointAngle</source>
        <translation>Угол (4 точки)</translation>
    </message>
    <message>
        <source>4PointDoubleCircle</source>
        <translation>Две окружности (4 точки)</translation>
    </message>
    <message>
        <source>6PointDoubleCircle</source>
        <translation>Две окружности (6 точек)</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>HShapedLine</source>
        <translation>H-линия</translation>
    </message>
    <message>
        <source>3PointLine</source>
        <translation>Линия (3 точки)</translation>
    </message>
    <message>
        <source>MultiPointLine</source>
        <translation>Многоточечная линия</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Перо</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Округлость</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Периметр</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>LongAxis</source>
        <translation>Большая ось</translation>
    </message>
    <message>
        <source>ShortAxis</source>
        <translation>Малая ось</translation>
    </message>
    <message>
        <source>Eccentricity</source>
        <translation>Эксцентриситет</translation>
    </message>
    <message>
        <source>XCoordinate</source>
        <translation>Координата X</translation>
    </message>
    <message>
        <source>YCoordinate</source>
        <translation>Координата Y</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>MeasureSettingsSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>"%1" cannot be a group name. Please use a plain name without "/" or "\" that does not begin with ".".</source>
        <translation>«%1» не может быть именем группы. Используйте простое имя без «/» и «\», не начинающееся с «.».</translation>
    </message>
    <message>
        <source>Export Save Settings</source>
        <translation>Экспорт настроек сохранения</translation>
    </message>
    <message>
        <source>measure_settings</source>
        <translation>настройки_измерений</translation>
    </message>
    <message>
        <source>Import Save Settings</source>
        <translation>Импорт настроек сохранения</translation>
    </message>
    <message>
        <source>The file %1 holds no measurement settings.</source>
        <translation>Файл %1 не содержит настроек измерения.</translation>
    </message>
</context>
<context>
    <name>MeasureToolUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Совмещённый</translation>
    </message>
    <message>
        <source>Data Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Clean Measurement</source>
        <translation>Очистить измерения</translation>
    </message>
    <message>
        <source>Are you sure to delete all measurements?</source>
        <translation>Удалить все измерения?</translation>
    </message>
</context>
<context>
    <name>MeasureUI</name>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Таблица автоподсчёта</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Подсчёт по классам</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Таблица калибровок</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Device</source>
        <translation>Камеры</translation>
    </message>
    <message>
        <source>Update device</source>
        <translation>Обновить устройства</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Нет камеры</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Updating camera list ...</source>
        <translation>Обновление списка камер...</translation>
    </message>
</context>
<context>
    <name>MetaViewer</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Не удалось экспортировать.</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>Lost Frames</source>
        <translation>Потерянные кадры</translation>
    </message>
</context>
<context>
    <name>MeteringAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Уровень замера:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Целевой уровень:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Настройка автоэкспозиции</translation>
    </message>
</context>
<context>
    <name>MetricsFlowUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>Name : </source>
        <translation>Имя: </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Apply Template</source>
        <translation>Применить шаблон</translation>
    </message>
    <message>
        <source>Template :</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>DataType</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Факт</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Годен</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Сценарий измерений</translation>
    </message>
    <message>
        <source>The name already exists. Still Save?</source>
        <translation>Такое имя уже существует. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The template %1 could not be saved.</source>
        <translation>Не удалось сохранить шаблон %1.</translation>
    </message>
    <message>
        <source>Are you sure to delete the metrics flow template?</source>
        <translation>Удалить шаблон сценария измерений?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>% Pass.</source>
        <translation>% годных.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>MetricsFlow_</source>
        <translation>Сценарий_измерений_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
</context>
<context>
    <name>MultiImageToolUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>MultiTrackUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Start :</source>
        <translation>Начало:</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Channel Cycle :</source>
        <translation>Цикл каналов:</translation>
    </message>
    <message>
        <source>Number of Tracks :</source>
        <translation>Число дорожек:</translation>
    </message>
    <message>
        <source>End :</source>
        <translation>Конец:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>NamePrefixModifyDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Graphics Name Prefix</source>
        <translation>Префикс имени графики</translation>
    </message>
    <message>
        <source>Data Type Name Prefix</source>
        <translation>Префикс имени типа данных</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
</context>
<context>
    <name>NodeBrowser</name>
    <message>
        <source>Visibility :</source>
        <translation>Видимость:</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Свойства устройства</translation>
    </message>
    <message>
        <source>Stream Properties</source>
        <translation>Свойства потока</translation>
    </message>
    <message>
        <source>Counter : %1</source>
        <translation>Счётчик: %1</translation>
    </message>
</context>
<context>
    <name>OKCancelUI</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>ObjectDataTypeSettingUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Target Data Settings :</source>
        <translation>Параметры данных объектов:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Draw Target</source>
        <translation>Рисовать объекты</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Начать подсчёт заново</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>AutoCount_</source>
        <translation>Автоподсчёт_</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Не удалось записать отчёт в %1.</translation>
    </message>
    <message>
        <source>No objects were found in the region. Try another region or segmentation (Auto Bright finds bright objects on a dark ground).</source>
        <translation>В области не найдено объектов. Попробуйте другую область или сегментацию («Авто (светлые)» находит светлые объекты на тёмном фоне).</translation>
    </message>
    <message>
        <source>The objects found all lie outside the data ranges.</source>
        <translation>Все найденные объекты лежат вне диапазонов данных.</translation>
    </message>
    <message>
        <source>Every object found touches the image border and is left out (Include Boundary keeps them).</source>
        <translation>Все найденные объекты касаются края изображения и исключены («Учитывать границу» сохраняет их).</translation>
    </message>
    <message>
        <source>The segmentation took the ground for an object. Choose the other automatic segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark objects on a bright ground.</source>
        <translation>Сегментация приняла фон за объект. Выберите другую автоматическую сегментацию: «Авто (светлые)» находит светлые объекты на тёмном фоне, «Авто (тёмные)» — тёмные объекты на светлом фоне.</translation>
    </message>
</context>
<context>
    <name>ObjectDetectUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Display :</source>
        <translation>Отображение:</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Контур</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Cutting Mode</source>
        <translation>Разделение</translation>
    </message>
    <message>
        <source>Auto Cut</source>
        <translation>Авторазделение</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>No Cut</source>
        <translation>Без разделения</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Include Boundary</source>
        <translation>Учитывать границу</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Начать подсчёт заново</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>ObjectTally</name>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Периметр</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Округлость</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Центр X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Центр Y</translation>
    </message>
    <message>
        <source>Long Axis</source>
        <translation>Большая ось</translation>
    </message>
    <message>
        <source>Short Axis</source>
        <translation>Малая ось</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Интеграл</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Стандартное отклонение</translation>
    </message>
    <message>
        <source>Mean Gray Value</source>
        <translation>Средняя яркость</translation>
    </message>
    <message>
        <source>Max Gray Value</source>
        <translation>Макс. яркость</translation>
    </message>
    <message>
        <source>Min Gray Value</source>
        <translation>Мин. яркость</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Функция</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Count Number</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Automatic Counting Image</source>
        <translation>Изображение автоподсчёта</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Таблица автоподсчёта</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Статистика автоподсчёта</translation>
    </message>
</context>
<context>
    <name>ParameterSaveUI</name>
    <message>
        <source>Name :</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Group :</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Save up to 50 groups!</source>
        <translation>Можно сохранить не более 50 групп!</translation>
    </message>
    <message>
        <source>Invalid group name!</source>
        <translation>Недопустимое имя группы!</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Выбор пути параметров</translation>
    </message>
</context>
<context>
    <name>PasswordSettingDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Enter Password :</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Confirm Password :</source>
        <translation>Подтвердите пароль:</translation>
    </message>
    <message>
        <source>Password Hint :</source>
        <translation>Подсказка к паролю:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please enter password !</source>
        <translation>Введите пароль!</translation>
    </message>
    <message>
        <source>Passwords are inconsistent !</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>Please enter password hint !</source>
        <translation>Введите подсказку к паролю!</translation>
    </message>
</context>
<context>
    <name>PhotonCountingUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Число:</translation>
    </message>
    <message>
        <source>Superposition</source>
        <translation>Накопление</translation>
    </message>
    <message>
        <source>Energy :</source>
        <translation>Энергия:</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Recognition Range :</source>
        <translation>Диапазон распознавания:</translation>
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
        <translation>№</translation>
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
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>СКО</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>ОСШ</translation>
    </message>
    <message>
        <source>_ROI</source>
        <translation>_ROI</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Сохранить изображение как...</translation>
    </message>
    <message>
        <source>The image could not be saved to %1.</source>
        <translation>Не удалось сохранить изображение в %1.</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Вычитание фона</translation>
    </message>
    <message>
        <source>Please open an image first.</source>
        <translation>Сначала откройте изображение.</translation>
    </message>
    <message>
        <source>background image</source>
        <translation>фоновое изображение</translation>
    </message>
    <message>
        <source>reference image</source>
        <translation>опорное изображение</translation>
    </message>
    <message>
        <source>Please choose the %1 first.</source>
        <translation>Сначала выберите %1.</translation>
    </message>
    <message>
        <source>The %1 %2 could not be read.</source>
        <translation>Не удалось прочитать %1 %2.</translation>
    </message>
    <message>
        <source>The %1 %2 (%3) does not match the image (%4).</source>
        <translation>Не совпадает с изображением (%4): %1 %2 (%3).</translation>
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
        <translation>Сшивка изображений</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Images chosen: %1</source>
        <translation>Выбрано изображений: %1</translation>
    </message>
    <message>
        <source>Please choose two or more than two images.</source>
        <translation>Выберите два изображения или больше.</translation>
    </message>
    <message>
        <source>Image size mismatch. Please reselect the same size image.</source>
        <translation>Размеры изображений не совпадают. Выберите изображения одного размера.</translation>
    </message>
    <message>
        <source>The image %1 cannot be read.</source>
        <translation>Не удаётся прочитать изображение %1.</translation>
    </message>
    <message>
        <source>The images differ in bit depth or colour. Please choose images of one kind.</source>
        <translation>Изображения различаются разрядностью или цветностью. Выберите изображения одного типа.</translation>
    </message>
    <message>
        <source>The images are too small: each side needs at least 32 pixels.</source>
        <translation>Изображения слишком малы: каждая сторона должна быть не меньше 32 пикселей.</translation>
    </message>
    <message>
        <source>Live stitching is running. Please stop it first.</source>
        <translation>Выполняется сшивка изображений онлайн. Сначала остановите её.</translation>
    </message>
    <message>
        <source>The image %1 has no overlap with the images before it and cannot be joined.</source>
        <translation>Изображение %1 не перекрывается с предыдущими изображениями и не может быть присоединено.</translation>
    </message>
    <message>
        <source>The images could not be merged.</source>
        <translation>Не удалось объединить изображения.</translation>
    </message>
    <message>
        <source>Merging the images...</source>
        <translation>Объединение изображений...</translation>
    </message>
</context>
<context>
    <name>PostProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>PreProcessUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>3D-шум:</translation>
    </message>
    <message>
        <source>Flat Field Calibration :</source>
        <translation>Калибровка плоского поля:</translation>
    </message>
    <message>
        <source> Wizard</source>
        <translation> Мастер</translation>
    </message>
    <message>
        <source>Dark Field Correction :</source>
        <translation>Коррекция темнового кадра:</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Коррекция</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Кадры:</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Browse parameter path</source>
        <translation>Выбор пути параметров</translation>
    </message>
    <message>
        <source>BIN Files(*.bin);;All Files(*.*)</source>
        <translation>Файлы BIN(*.bin);;Все файлы(*.*)</translation>
    </message>
</context>
<context>
    <name>PresetVault</name>
    <message>
        <source>Default</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Флуоресценция</translation>
    </message>
    <message>
        <source>Industry</source>
        <translation>Промышленность</translation>
    </message>
</context>
<context>
    <name>PrismDocHeaderInfoDialog</name>
    <message>
        <source>Image Info</source>
        <translation>Сведения об изображении</translation>
    </message>
</context>
<context>
    <name>ProgressDlg</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unit: </source>
        <translation>Единица: </translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Horizontal_Slope</source>
        <translation>Горизонтальный наклон</translation>
    </message>
    <message>
        <source>Vertical_Slope</source>
        <translation>Вертикальный наклон</translation>
    </message>
    <message>
        <source>Static_Slope</source>
        <translation>Статический наклон</translation>
    </message>
    <message>
        <source>Rolling_Slope</source>
        <translation>Скользящий наклон</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down-Up Cycle</source>
        <translation>Цикл вниз-вверх</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Line Time Delay</source>
        <translation>Задержка строки</translation>
    </message>
    <message>
        <source>Slit Height</source>
        <translation>Высота щели</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Off(Water Cooling)</source>
        <translation>Выкл. (водяное охлаждение)</translation>
    </message>
    <message>
        <source>Fan %1</source>
        <translation>Вентилятор %1</translation>
    </message>
    <message>
        <source>Exposure Start</source>
        <translation>Начало экспозиции</translation>
    </message>
    <message>
        <source>Readout End</source>
        <translation>Конец считывания</translation>
    </message>
    <message>
        <source>Global Exposure</source>
        <translation>Глоб. экспозиция</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Готовность к запуску</translation>
    </message>
    <message>
        <source>Measure Tool</source>
        <translation>Измерительные инструменты</translation>
    </message>
    <message>
        <source>Measure Layer</source>
        <translation>Слои измерений</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Линейка</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Данные измерений</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Calibration Table</source>
        <translation>Таблица калибровок</translation>
    </message>
    <message>
        <source>Metrics Flow</source>
        <translation>Сценарий измерений</translation>
    </message>
    <message>
        <source>Tool Properties Group</source>
        <translation>Группа свойств инструментов</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>Line Profile</source>
        <translation>Профиль линии</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основные</translation>
    </message>
    <message>
        <source>Pseudo Color</source>
        <translation>Псевдоцвет</translation>
    </message>
    <message>
        <source>Color Composite</source>
        <translation>Цветовое совмещение</translation>
    </message>
    <message>
        <source>Advanced Process</source>
        <translation>Расширенная обработка</translation>
    </message>
    <message>
        <source>Manual Class Counting</source>
        <translation>Ручной подсчёт по классам</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Подсчёт по классам</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Гистограмма</translation>
    </message>
    <message>
        <source>Binaryzation</source>
        <translation>Бинаризация</translation>
    </message>
    <message>
        <source>Filter/Extract/Inverse Color</source>
        <translation>Фильтр/выделение/инверсия</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Консоль</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Automatic Counting Table</source>
        <translation>Таблица автоподсчёта</translation>
    </message>
    <message>
        <source>Automatic Counting Statistics</source>
        <translation>Статистика автоподсчёта</translation>
    </message>
    <message>
        <source>Deconvolution</source>
        <translation>Деконволюция</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Camera Status</source>
        <translation>Состояние камеры</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Сохранение файлов</translation>
    </message>
    <message>
        <source>Delay Capture</source>
        <translation>Отложенная съёмка</translation>
    </message>
    <message>
        <source>Exposure Control</source>
        <translation>Управление экспозицией</translation>
    </message>
    <message>
        <source>Genicam Control</source>
        <translation>Управление GenICam</translation>
    </message>
    <message>
        <source>User Parameters Group</source>
        <translation>Пользовательские параметры</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Запись видео</translation>
    </message>
    <message>
        <source>Background Correction</source>
        <translation>Коррекция фона</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Гистограмма (онлайн)</translation>
    </message>
    <message>
        <source>ROI</source>
        <translation>ROI</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (онлайн)</translation>
    </message>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Сшивка изображений (онлайн)</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Прочие настройки</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Dark Field/Fluorescence Imaging</source>
        <translation>Тёмное поле/флуоресценция</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Управление температурой</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Bit of Depth</source>
        <translation>Разрядность</translation>
    </message>
    <message>
        <source>Trigger In</source>
        <translation>Вход запуска</translation>
    </message>
    <message>
        <source>Trigger Out</source>
        <translation>Выход запуска</translation>
    </message>
    <message>
        <source>Image Process</source>
        <translation>Обработка изображений</translation>
    </message>
    <message>
        <source>Binning</source>
        <translation>Биннинг</translation>
    </message>
    <message>
        <source>Auxiliary Setting</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Rollingshutter Control</source>
        <translation>Скользящий затвор</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Интенсивность</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Режим отображения</translation>
    </message>
    <message>
        <source>Pre-Processing</source>
        <translation>Предобработка</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Постобработка</translation>
    </message>
    <message>
        <source>ROI Analysis</source>
        <translation>Анализ ROI</translation>
    </message>
    <message>
        <source>Camera Log</source>
        <translation>Журнал камеры</translation>
    </message>
    <message>
        <source>Full Vertical Binning</source>
        <translation>Полный вертикальный биннинг</translation>
    </message>
    <message>
        <source>Multi-track</source>
        <translation>Многодорожечный режим</translation>
    </message>
    <message>
        <source>Photon Counting</source>
        <translation>Счёт фотонов</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Спектральная фокусировка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Пошаговая сшивка</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Вычитание фона</translation>
    </message>
    <message>
        <source>Background image mismatch!</source>
        <translation>Фоновое изображение не подходит!</translation>
    </message>
    <message>
        <source>Background image file does not exist!</source>
        <translation>Файл фонового изображения не существует!</translation>
    </message>
    <message>
        <source>Reference image mismatch!</source>
        <translation>Опорное изображение не подходит!</translation>
    </message>
    <message>
        <source>Reference image file does not exist!</source>
        <translation>Файл опорного изображения не существует!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Draw Property</source>
        <translation>Свойства рисования</translation>
    </message>
    <message>
        <source>Spectrum Property</source>
        <translation>Свойства спектра</translation>
    </message>
    <message>
        <source>Spectrum Save</source>
        <translation>Сохранение спектра</translation>
    </message>
    <message>
        <source>PixelClock</source>
        <translation>частота пикселей</translation>
    </message>
    <message>
        <source>Bit Of depth</source>
        <translation>разрядность</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>автоэкспозиция</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>Fan Gear</source>
        <translation>скорость вентилятора</translation>
    </message>
    <message>
        <source>Auto Levels</source>
        <translation>автоуровни</translation>
    </message>
    <message>
        <source>Global Gain</source>
        <translation>общее усиление</translation>
    </message>
    <message>
        <source>Histogram </source>
        <translation>гистограмма </translation>
    </message>
    <message>
        <source>Current Channel</source>
        <translation>текущий канал</translation>
    </message>
    <message>
        <source>Enhance</source>
        <translation>улучшение изображения</translation>
    </message>
    <message>
        <source>Defect Calibration</source>
        <translation>калибровка дефектных пикселей</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>шумоподавление</translation>
    </message>
    <message>
        <source>Flat Field Calibration</source>
        <translation>калибровка плоского поля</translation>
    </message>
    <message>
        <source>Restart Long Exposure Time</source>
        <translation>перезапуск длительной экспозиции</translation>
    </message>
    <message>
        <source>The Data Format</source>
        <translation>формат данных</translation>
    </message>
    <message>
        <source>Dynamic Range Of Correction</source>
        <translation>коррекция динамического диапазона</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Баланс чёрного</translation>
    </message>
    <message>
        <source>Image Mode Select</source>
        <translation>режим изображения</translation>
    </message>
    <message>
        <source>Multiple Cameras</source>
        <translation>режим нескольких камер</translation>
    </message>
    <message>
        <source>Enable Power Frequency</source>
        <translation>режим частоты сети</translation>
    </message>
    <message>
        <source>Rotate 90 Degree to right</source>
        <translation>поворот на 90° вправо</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Негатив</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>USB led</source>
        <translation>светодиод USB</translation>
    </message>
    <message>
        <source>Time Stamp</source>
        <translation>метка времени</translation>
    </message>
    <message>
        <source>Black Level Offset</source>
        <translation>смещение уровня чёрного</translation>
    </message>
    <message>
        <source>Auto Focus Status</source>
        <translation>состояние автофокуса</translation>
    </message>
    <message>
        <source>Sensor pga Gain</source>
        <translation>усиление PGA сенсора</translation>
    </message>
    <message>
        <source>Automatic Exposure Time Mode</source>
        <translation>режим автоматического времени экспозиции</translation>
    </message>
    <message>
        <source>The Summation Binning</source>
        <translation>биннинг суммированием</translation>
    </message>
    <message>
        <source>The Average Binning</source>
        <translation>биннинг усреднением</translation>
    </message>
    <message>
        <source>Focus c-mount Mode</source>
        <translation>режим фокусировки C-Mount</translation>
    </message>
    <message>
        <source>PI enable</source>
        <translation>подогрев окна</translation>
    </message>
    <message>
        <source>Auto Exposure Status</source>
        <translation>состояние автоэкспозиции</translation>
    </message>
    <message>
        <source>Auto White Balance Status</source>
        <translation>состояние автобаланса белого</translation>
    </message>
    <message>
        <source>Test Image Mode Select</source>
        <translation>режим тестового изображения</translation>
    </message>
    <message>
        <source>Sensor Reset</source>
        <translation>сброс сенсора</translation>
    </message>
    <message>
        <source>pga High Hain</source>
        <translation>высокое усиление PGA</translation>
    </message>
    <message>
        <source>pga Low Gain</source>
        <translation>низкое усиление PGA</translation>
    </message>
    <message>
        <source>Pix1 Clock</source>
        <translation>частота пикселей 1</translation>
    </message>
    <message>
        <source>Pix2 Clock</source>
        <translation>частота пикселей 2</translation>
    </message>
    <message>
        <source>Auto Level Gear</source>
        <translation>ступень автоуровней</translation>
    </message>
    <message>
        <source>DSNU</source>
        <translation>DSNU</translation>
    </message>
    <message>
        <source>Exposure Time Overlap Mode</source>
        <translation>режим перекрытия экспозиции</translation>
    </message>
    <message>
        <source>Camera State</source>
        <translation>состояние камеры</translation>
    </message>
    <message>
        <source>Rolling Scan Mode</source>
        <translation>режим скользящего сканирования</translation>
    </message>
    <message>
        <source>Rolling Scan Line Time Delay</source>
        <translation>задержка строки скользящего сканирования</translation>
    </message>
    <message>
        <source>Rolling Scan Slit Height</source>
        <translation>высота щели скользящего сканирования</translation>
    </message>
    <message>
        <source>Rolling Scan Direction</source>
        <translation>направление скользящего сканирования</translation>
    </message>
    <message>
        <source>Rolling Scan Direction Reset</source>
        <translation>сброс направления скользящего сканирования</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>компенсация встречной засветки</translation>
    </message>
    <message>
        <source>Electronic Through Fog</source>
        <translation>электронное подавление тумана</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>гамма</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Strong Light Inhibition</source>
        <translation>подавление яркого света</translation>
    </message>
    <message>
        <source>Save Camera Parameter</source>
        <translation>сохранение параметров камеры</translation>
    </message>
    <message>
        <source>Load Camera Parameter</source>
        <translation>загрузка параметров камеры</translation>
    </message>
    <message>
        <source>Camera isp</source>
        <translation>ISP камеры</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>буфер</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>видимость</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>затвор</translation>
    </message>
    <message>
        <source>Signal Filter</source>
        <translation>фильтр сигнала</translation>
    </message>
    <message>
        <source>Automatic Exposure Type</source>
        <translation>тип автоэкспозиции</translation>
    </message>
    <message>
        <source>Automatic White Balance Type</source>
        <translation>тип автобаланса белого</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>режим пониженного энергопотребления</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>время экспозиции</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>целевой уровень</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>резкость</translation>
    </message>
    <message>
        <source>Defect Points Calibration Level</source>
        <translation>уровень калибровки дефектных пикселей</translation>
    </message>
    <message>
        <source>The HDR K Value</source>
        <translation>коэффициент K для HDR</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>контраст</translation>
    </message>
    <message>
        <source>Left Levels</source>
        <translation>левый уровень</translation>
    </message>
    <message>
        <source>Right Levels</source>
        <translation>правый уровень</translation>
    </message>
    <message>
        <source>Channel Gain</source>
        <translation>усиление канала</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>насыщенность</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>цветовая температура</translation>
    </message>
    <message>
        <source>Color Matrix Setting</source>
        <translation>цветовая матрица</translation>
    </message>
    <message>
        <source>Black Level High Gain</source>
        <translation>уровень чёрного при высоком усилении</translation>
    </message>
    <message>
        <source>Black Level Low Gain</source>
        <translation>уровень чёрного при низком усилении</translation>
    </message>
    <message>
        <source>Light Frequency</source>
        <translation>Частота сети</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>оттенок</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>яркость</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>прозрачность</translation>
    </message>
    <message>
        <source>The 3D Noise Level</source>
        <translation>уровень 3D-шумоподавления</translation>
    </message>
    <message>
        <source>Focus Position</source>
        <translation>положение фокуса</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>частота кадров</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>время начала</translation>
    </message>
    <message>
        <source>Frame Number</source>
        <translation>номер кадра</translation>
    </message>
    <message>
        <source>Interval Time</source>
        <translation>интервал</translation>
    </message>
    <message>
        <source>GPS Apply</source>
        <translation>использование GPS</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>температура окружающей среды</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>влажность окружающей среды</translation>
    </message>
    <message>
        <source>Auto Control Temperature</source>
        <translation>автоматическое управление температурой</translation>
    </message>
    <message>
        <source>Average Gray Setting</source>
        <translation>средний уровень серого</translation>
    </message>
    <message>
        <source>Average Gray Threshold Setting</source>
        <translation>порог среднего уровня серого</translation>
    </message>
    <message>
        <source>Enhance Threshold</source>
        <translation>порог улучшения изображения</translation>
    </message>
    <message>
        <source>Enhance Parameter</source>
        <translation>параметр улучшения изображения</translation>
    </message>
    <message>
        <source>Max Exposure Time</source>
        <translation>макс. время экспозиции</translation>
    </message>
    <message>
        <source>Min Exposure Time</source>
        <translation>мин. время экспозиции</translation>
    </message>
    <message>
        <source>Max Gain</source>
        <translation>макс. усиление</translation>
    </message>
    <message>
        <source>Min Gain</source>
        <translation>мин. усиление</translation>
    </message>
    <message>
        <source>Through Fog Parameter</source>
        <translation>параметр подавления тумана</translation>
    </message>
    <message>
        <source>Auto Levels Ignore Percentage</source>
        <translation>игнорируемый процент автоуровней</translation>
    </message>
    <message>
        <source>Property End</source>
        <translation>конец свойств</translation>
    </message>
    <message>
        <source>Metering Level</source>
        <translation>уровень замера</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>Свойство</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>QtVariantPropertyManager</name>
    <message>
        <source>Family</source>
        <translation>Семейство</translation>
    </message>
    <message>
        <source>Point Size</source>
        <translation>Размер в пунктах</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>Кернинг</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Альфа</translation>
    </message>
</context>
<context>
    <name>ROIAnalysisUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export During Acquire</source>
        <translation>Экспорт во время съёмки</translation>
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
        <translation>Число:</translation>
    </message>
    <message>
        <source>Min :</source>
        <translation>Мин.:</translation>
    </message>
    <message>
        <source>Mean :</source>
        <translation>Среднее:</translation>
    </message>
    <message>
        <source>Max :</source>
        <translation>Макс.:</translation>
    </message>
    <message>
        <source>StdDev :</source>
        <translation>СКО:</translation>
    </message>
    <message>
        <source>SNR :</source>
        <translation>ОСШ:</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ROIManager</name>
    <message>
        <source>Full Size</source>
        <translation>Полный размер</translation>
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
        <translation>Одна</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Несколько</translation>
    </message>
    <message>
        <source>Set ROI </source>
        <translation>Задана ROI </translation>
    </message>
    <message>
        <source>Set ROI Full</source>
        <translation>ROI: полный кадр</translation>
    </message>
    <message>
        <source>MultiROI</source>
        <translation>Несколько ROI</translation>
    </message>
    <message>
        <source>It can support to select no more than 256 ROIs!</source>
        <translation>Можно выбрать не более 256 ROI!</translation>
    </message>
    <message>
        <source>The ROIs you selected are overlapped!</source>
        <translation>Выбранные ROI перекрываются!</translation>
    </message>
</context>
<context>
    <name>ROIUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Preset :</source>
        <translation>Пресет:</translation>
    </message>
    <message>
        <source>Manual :</source>
        <translation>Вручную:</translation>
    </message>
    <message>
        <source>Fast ROI</source>
        <translation>Быстрая ROI</translation>
    </message>
    <message>
        <source>Set ROI</source>
        <translation>Задать ROI</translation>
    </message>
    <message>
        <source>StartX :</source>
        <translation>Начало X:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>StartY :</source>
        <translation>Начало Y:</translation>
    </message>
    <message>
        <source>Width :</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>320</source>
        <translation>320</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Set Full</source>
        <translation>Полный кадр</translation>
    </message>
</context>
<context>
    <name>RegionSelectionUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Region :</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Restart Counting</source>
        <translation>Начать подсчёт заново</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Drag over the image on the right to draw a rectangle, or click at two of its corners.</source>
        <translation>Протяните мышью по правому изображению, чтобы нарисовать прямоугольник, или щёлкните в двух его углах.</translation>
    </message>
    <message>
        <source>Drag around an area of the image on the right, or click, move around it and click again.</source>
        <translation>Обведите мышью область правого изображения с нажатой кнопкой или щёлкните, обведите её и щёлкните снова.</translation>
    </message>
</context>
<context>
    <name>ReportConfigManager</name>
    <message>
        <source>Project Name :</source>
        <translation>Название проекта:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Название образца:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Примечания:</translation>
    </message>
</context>
<context>
    <name>ReportUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Шаблоны отчётов:</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Project Name :</source>
        <translation>Название проекта:</translation>
    </message>
    <message>
        <source>Sample Name :</source>
        <translation>Название образца:</translation>
    </message>
    <message>
        <source>User Name :</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Notes :</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Имя изображения:</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Данные изображения</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Данные измерений</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Подсчёт по классам</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Report_1Image</source>
        <translation>Отчёт_1изобр</translation>
    </message>
</context>
<context>
    <name>RollingScanUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Status :</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Line Time Delay :</source>
        <translation>Задержка строки:</translation>
    </message>
    <message>
        <source>Slit Height :</source>
        <translation>Высота щели:</translation>
    </message>
    <message>
        <source>Rolling Speed :</source>
        <translation>Скорость прокрутки:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>µs/row</source>
        <translation>µs/строка</translation>
    </message>
    <message>
        <source>Readout Direction :</source>
        <translation>Направление считывания:</translation>
    </message>
    <message>
        <source>Readout Direction Reset :</source>
        <translation>Сброс направления считывания:</translation>
    </message>
</context>
<context>
    <name>RulerUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Показать линейку</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>Unit Interval</source>
        <translation>Цена деления</translation>
    </message>
    <message>
        <source>Ruler Height</source>
        <translation>Высота линейки</translation>
    </message>
    <message>
        <source>Ruler Width</source>
        <translation>Ширина линейки</translation>
    </message>
    <message>
        <source>Ruler Color</source>
        <translation>Цвет линейки</translation>
    </message>
    <message>
        <source>Ruler Font</source>
        <translation>Шрифт линейки</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Без фона</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
</context>
<context>
    <name>SaveAsUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Сохранять в</translation>
    </message>
    <message>
        <source>To RAM</source>
        <translation>В ОЗУ</translation>
    </message>
    <message>
        <source>To Disk</source>
        <translation>На диск</translation>
    </message>
    <message>
        <source>Frames per Stack :</source>
        <translation>Кадров в стеке:</translation>
    </message>
    <message>
        <source>RAM Buffer :</source>
        <translation>Буфер ОЗУ:</translation>
    </message>
    <message>
        <source>Acquire Buffer Capacity :</source>
        <translation>Ёмкость буфера съёмки:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Acquire Buffer Status :</source>
        <translation>Состояние буфера съёмки:</translation>
    </message>
    <message>
        <source>Write Buffer Capacity :</source>
        <translation>Ёмкость буфера записи:</translation>
    </message>
    <message>
        <source>Write Buffer Status :</source>
        <translation>Состояние буфера записи:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>fr.</source>
        <translation>кадр.</translation>
    </message>
</context>
<context>
    <name>ScaleUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Show Scale</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштабная линейка</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Шрифт текста</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Толщина рамки</translation>
    </message>
    <message>
        <source>No Background</source>
        <translation>Без фона</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
</context>
<context>
    <name>SettingsHub</name>
    <message>
        <source>Save image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Please select file</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Преобразовать в CSV</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Изменить DPI</translation>
    </message>
    <message>
        <source>Target DPI :</source>
        <translation>Целевое DPI:</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Данные изображения</translation>
    </message>
    <message>
        <source>Measure Data</source>
        <translation>Данные измерений</translation>
    </message>
    <message>
        <source>Class Counting</source>
        <translation>Подсчёт по классам</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Отчёт_</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Не удалось напечатать отчёт.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The report template %1 cannot be read.</source>
        <translation>Не удалось прочитать шаблон отчёта %1.</translation>
    </message>
    <message>
        <source>These reports could not be written:
%1</source>
        <translation>Не удалось записать отчёты:
%1</translation>
    </message>
</context>
<context>
    <name>ShellFrame</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Нет камеры</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>File Preview</source>
        <translation>Просмотр файлов</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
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
        <translation>Серийный № прошивки</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>SDK Serial No.</source>
        <translation>Серийный № SDK</translation>
    </message>
    <message>
        <source>Histogram(Live)</source>
        <translation>Гистограмма (онлайн)</translation>
    </message>
</context>
<context>
    <name>ShotPipeline</name>
    <message>
        <source>Image Stitching(Live)</source>
        <translation>Сшивка изображений (онлайн)</translation>
    </message>
    <message>
        <source>EDF(Live)</source>
        <translation>EDF (онлайн)</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process image stitching!</source>
        <translation>Недостаточно памяти для сшивки изображений!</translation>
    </message>
    <message>
        <source>The memory resources is too high, can not to process EDF!</source>
        <translation>Недостаточно памяти для EDF!</translation>
    </message>
    <message>
        <source>Please control the exposure time within 50MS and slowly move the stage!</source>
        <translation>Держите время экспозиции в пределах 50 мс и перемещайте столик медленно!</translation>
    </message>
    <message>
        <source>Save Success.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>The memory usage is too high.(Memory&gt;Free Memory or Memory Usage&gt;85%)</source>
        <translation>Слишком высокое использование памяти. (Память &gt; свободной памяти или использование &gt; 85%)</translation>
    </message>
    <message>
        <source>Continuing with image stitching may cause the software to exit abnormally.</source>
        <translation>Продолжение сшивки может привести к аварийному завершению программы.</translation>
    </message>
    <message>
        <source>Suggestion:</source>
        <translation>Рекомендация:</translation>
    </message>
    <message>
        <source>1.Click the 'Save' button to save the stitched image.</source>
        <translation>1. Нажмите кнопку «Сохранить», чтобы сохранить сшитое изображение.</translation>
    </message>
    <message>
        <source>2.Close other running software to free up memory.</source>
        <translation>2. Закройте другие программы, чтобы освободить память.</translation>
    </message>
    <message>
        <source>Succeed</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The frame (%1 x %2) is too small for %3 pyramid layers: each side needs at least %4 pixels.</source>
        <translation>Кадр (%1 x %2) слишком мал для %3 уровней пирамиды: каждая сторона должна быть не менее %4 пикселей.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>An instance has already been running. Do you want to kill process?</source>
        <translation>Программа уже запущена. Завершить работающий процесс?</translation>
    </message>
</context>
<context>
    <name>Spectrum2DDrawFrameBase</name>
    <message>
        <source>Counts</source>
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Pos : </source>
        <translation>Поз.: </translation>
    </message>
    <message>
        <source>Value : </source>
        <translation>Значение: </translation>
    </message>
</context>
<context>
    <name>Spectrum3DDrawViewBase</name>
    <message>
        <source>Pixel Number</source>
        <translation>Номер пикселя</translation>
    </message>
    <message>
        <source>Series Position</source>
        <translation>Позиция в серии</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Отсчёты</translation>
    </message>
</context>
<context>
    <name>SpectrumFocusUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Focus Assistance</source>
        <translation>Помощь фокусировки</translation>
    </message>
    <message>
        <source>Crosshair Lines</source>
        <translation>Линии перекрестия</translation>
    </message>
    <message>
        <source>Threshold :</source>
        <translation>Порог:</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Spectral Selection</source>
        <translation>Выбор спектра</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Measurement Position :</source>
        <translation>Положение измерения:</translation>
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
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Пиксели</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>The Proportion of Blank Space above the Spectral Line</source>
        <translation>Доля свободного места над спектральной линией</translation>
    </message>
    <message>
        <source>Spectral Line Property</source>
        <translation>Свойства спектральной линии</translation>
    </message>
    <message>
        <source>Spectral Line Color</source>
        <translation>Цвет спектральной линии</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Стиль линии</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Peak Property</source>
        <translation>Свойства пиков</translation>
    </message>
    <message>
        <source>Peak Size</source>
        <translation>Размер пиков</translation>
    </message>
    <message>
        <source>Peak Color</source>
        <translation>Цвет пиков</translation>
    </message>
    <message>
        <source>Spectral Focusing</source>
        <translation>Спектральная фокусировка</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Шрифт текста</translation>
    </message>
</context>
<context>
    <name>SpectrumPropertyUIManager</name>
    <message>
        <source>Solid Line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message>
        <source>Dash Line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Точечная линия</translation>
    </message>
    <message>
        <source>DashDot Line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message>
        <source>DashDotDot Line</source>
        <translation>Штрих-пунктир-пунктир</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveManager</name>
    <message>
        <source>Pixel Value</source>
        <translation>Значение пикселя</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Зарезервировано</translation>
    </message>
</context>
<context>
    <name>SpectrumSaveUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Number :</source>
        <translation>Число:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>Вычитание фона</translation>
    </message>
    <message>
        <source>Background :</source>
        <translation>Фон:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference :</source>
        <translation>Опорный:</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Выбор пути открытия</translation>
    </message>
</context>
<context>
    <name>SpectrumStitchUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Overlap Width :</source>
        <translation>Ширина перекрытия:</translation>
    </message>
    <message>
        <source>Overlap Data Ratio :</source>
        <translation>Доля данных перекрытия:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Step and Glue</source>
        <translation>Пошаговая сшивка</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>Open SPE File</source>
        <translation>Открыть файл SPE</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The spectra could not be joined: every listed file must be a readable spectrum and each overlap width must fit both spectra it joins.</source>
        <translation>Не удалось склеить спектры: каждый файл списка должен быть читаемым спектром, а каждая ширина перекрытия должна умещаться в оба склеиваемых спектра.</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Pixel Number</source>
        <translation>Номер пикселя</translation>
    </message>
</context>
<context>
    <name>SpectrumZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>StainPicker</name>
    <message>
        <source>Palette</source>
        <translation>Палитра</translation>
    </message>
    <message>
        <source>Fluorescence</source>
        <translation>Флуоресценция</translation>
    </message>
    <message>
        <source>Add New Dye Type</source>
        <translation>Добавить тип красителя</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Mode :</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>     Color :</source>
        <translation>     Цвет:</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Текущая:</translation>
    </message>
    <message>
        <source>RGB(255, 255, 255)</source>
        <translation>RGB(255, 255, 255)</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Add To New Dye</source>
        <translation>Создать краситель</translation>
    </message>
    <message>
        <source>Type :</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>New Dye :</source>
        <translation>Свои:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>StitchUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Stitching(Live)</source>
        <translation>Сшивка (онлайн)</translation>
    </message>
    <message>
        <source>Speed :</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Size :</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Memory :</source>
        <translation>Память:</translation>
    </message>
    <message>
        <source>Free Memory :</source>
        <translation>Свободная память:</translation>
    </message>
    <message>
        <source>Memory Usage :</source>
        <translation>Использование памяти:</translation>
    </message>
    <message>
        <source>High Speed</source>
        <translation>Высокая скорость</translation>
    </message>
    <message>
        <source>High Quality</source>
        <translation>Высокое качество</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SubtractBackgroudUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Subtract Background</source>
        <translation>Вычитание фона</translation>
    </message>
    <message>
        <source>Background Image : </source>
        <translation>Фоновое изображение: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reference Image :</source>
        <translation>Опорное изображение:</translation>
    </message>
    <message>
        <source>TIFF Files(*.tif *.tiff)</source>
        <translation>Файлы TIFF(*.tif *.tiff)</translation>
    </message>
    <message>
        <source>HVR Files(*.hvr)</source>
        <translation>Файлы HVR(*.hvr)</translation>
    </message>
    <message>
        <source>Choose open path</source>
        <translation>Выбор пути открытия</translation>
    </message>
</context>
<context>
    <name>TemperatureMonitoringUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TemperatureUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>Cooler Temp :</source>
        <translation>Уставка:</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Current :</source>
        <translation>Текущая:</translation>
    </message>
    <message>
        <source>Fan Status</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>Fan Status :</source>
        <translation>Вентилятор:</translation>
    </message>
    <message>
        <source>Water Cooling</source>
        <translation>Водяное охлаждение</translation>
    </message>
    <message>
        <source>Please make sure that water circulator is working normally,otherwise the fan will be reopened to avoid to burn the camera after several minutes.</source>
        <translation>Убедитесь, что водяной охладитель работает нормально, иначе через несколько минут вентилятор будет снова включён, чтобы не допустить перегрева камеры.</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Изменено: </translation>
    </message>
    <message>
        <source>Fan Status </source>
        <translation>вентилятор </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Tec Status</source>
        <translation>Состояние TEC</translation>
    </message>
    <message>
        <source>Please confirm whether to place the camera in the vacuum chamber</source>
        <translation>Подтвердите, что камера находится в вакуумной камере</translation>
    </message>
    <message>
        <source>Temperature Control</source>
        <translation>Управление температурой</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>There is a risk of fogging.</source>
        <translation>Существует риск запотевания.</translation>
    </message>
    <message>
        <source>Temperature Alarm</source>
        <translation>Перегрев</translation>
    </message>
    <message>
        <source>Camera temperature is too high. Please check the environment around the camera and shut down the camera as soon as possible!</source>
        <translation>Температура камеры слишком высока. Проверьте условия вокруг камеры и как можно скорее выключите её!</translation>
    </message>
</context>
<context>
    <name>TemplateReportUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Report Templates :</source>
        <translation>Шаблоны отчётов:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Экспорт отчёта</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Пакетный экспорт</translation>
    </message>
    <message>
        <source>Image Name :</source>
        <translation>Имя изображения:</translation>
    </message>
    <message>
        <source>Batch export </source>
        <translation>Пакетный экспорт </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Default template cannot be deleted.</source>
        <translation>Шаблон по умолчанию нельзя удалить.</translation>
    </message>
    <message>
        <source>Report_</source>
        <translation>Отчёт_</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Не удалось записать файл %1.</translation>
    </message>
</context>
<context>
    <name>TextEditDialog</name>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Шрифт текста</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Редактирование текста</translation>
    </message>
</context>
<context>
    <name>TimeLapseUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Time-Lapse Photography</source>
        <translation>Покадровая съёмка</translation>
    </message>
    <message>
        <source>Interval Time :</source>
        <translation>Интервал:</translation>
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
        <translation>Снимать кадры</translation>
    </message>
    <message>
        <source>Record as Video</source>
        <translation>Записывать видео</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Are you sure to close the window?</source>
        <translation>Закрыть окно?</translation>
    </message>
</context>
<context>
    <name>TriggerManager</name>
    <message>
        <source>Internal</source>
        <translation>Внутренний</translation>
    </message>
    <message>
        <source>Standard(Overlap)</source>
        <translation>Стандартный (с перекрытием)</translation>
    </message>
    <message>
        <source>Standard(Non-Overlap)</source>
        <translation>Стандартный (без перекрытия)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>CC1</source>
        <translation>CC1</translation>
    </message>
    <message>
        <source>Software Trigger</source>
        <translation>Программный</translation>
    </message>
</context>
<context>
    <name>TriggerOutUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Port :</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Expose Out Mode :</source>
        <translation>Режим выхода:</translation>
    </message>
    <message>
        <source>Trigger Ready</source>
        <translation>Готовность к запуску</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Фронт:</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Передний</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Задний</translation>
    </message>
    <message>
        <source>Delay :</source>
        <translation>Задержка:</translation>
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
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Изменено: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Trigger Output Port </source>
        <translation>порт выхода запуска </translation>
    </message>
    <message>
        <source>Trigger Output Kind </source>
        <translation>тип выхода запуска </translation>
    </message>
    <message>
        <source>Trigger Output Edge </source>
        <translation>фронт выхода запуска </translation>
    </message>
</context>
<context>
    <name>TriggerUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Trigger Mode :</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Trigger Level Select :</source>
        <translation>Уровень запуска:</translation>
    </message>
    <message>
        <source>Frames/Signal :</source>
        <translation>Кадров на сигнал:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Exposure :</source>
        <translation>Экспозиция:</translation>
    </message>
    <message>
        <source>Timed</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Edge :</source>
        <translation>Фронт:</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Задний</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Передний</translation>
    </message>
    <message>
        <source>Exposure Delay :</source>
        <translation>Задержка:</translation>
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
        <translation>Фильтр сигнала:</translation>
    </message>
    <message>
        <source>Set </source>
        <translation>Изменено: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>→ </translation>
    </message>
    <message>
        <source>Trigger Mode </source>
        <translation>режим запуска </translation>
    </message>
    <message>
        <source>Exposure Mode </source>
        <translation>режим экспозиции </translation>
    </message>
    <message>
        <source>Edge </source>
        <translation>фронт </translation>
    </message>
</context>
<context>
    <name>VantorAutoExposureConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Exposure Time (Priority)</source>
        <translation>Время экспозиции (приоритет)</translation>
    </message>
    <message>
        <source>Gain (Priority)</source>
        <translation>Усиление (приоритет)</translation>
    </message>
    <message>
        <source>Maximum Exposure Time :</source>
        <translation>Макс. время экспозиции:</translation>
    </message>
    <message>
        <source>Range : [1, 500]ms</source>
        <translation>Диапазон: [1, 500]ms</translation>
    </message>
    <message>
        <source>Maximum Gain :</source>
        <translation>Макс. усиление:</translation>
    </message>
    <message>
        <source>Metering Level :</source>
        <translation>Уровень замера:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Targeting Level :</source>
        <translation>Целевой уровень:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auto Exposure Config</source>
        <translation>Настройка автоэкспозиции</translation>
    </message>
    <message>
        <source>Range :</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Range : [</source>
        <translation>Диапазон: [</translation>
    </message>
</context>
<context>
    <name>VideoConfigDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>Encoder :</source>
        <translation>Кодек:</translation>
    </message>
    <message>
        <source>Playback Rate</source>
        <translation>Частота воспроизведения</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Video Config</source>
        <translation>Настройка видео</translation>
    </message>
</context>
<context>
    <name>VideoRecordManager</name>
    <message>
        <source>Full Frame(No Compression)</source>
        <translation>Полный кадр (без сжатия)</translation>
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
        <translation>Форма</translation>
    </message>
    <message>
        <source>Video Record</source>
        <translation>Запись видео</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Формат:</translation>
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
        <translation>Автостоп</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Voice Record</source>
        <translation>Запись звука</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
<context>
    <name>ViewRegistry</name>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Adjustment(Live)</source>
        <translation>Настройка (онлайн)</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>Съёмка</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Automatic Counting</source>
        <translation>Автоподсчёт</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Tool Properties</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Видимость</translation>
    </message>
</context>
<context>
    <name>ViewToolBar</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Tool Bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Black Background</source>
        <translation>Чёрный фон</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>Save Image As...</source>
        <translation>Сохранить изображение как...</translation>
    </message>
    <message>
        <source>Image Crop</source>
        <translation>Обрезать изображение</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>Close Compare</source>
        <translation>Закрыть сравнение</translation>
    </message>
</context>
<context>
    <name>WaveDesk</name>
    <message>
        <source>Frame</source>
        <translation>Кадр</translation>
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
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>StdDev</source>
        <translation>СКО</translation>
    </message>
    <message>
        <source>SNR</source>
        <translation>ОСШ</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>WhiteBalanceUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>Area White Balance</source>
        <translation>Баланс белого по области</translation>
    </message>
    <message>
        <source>Red :</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Green :</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>Blue :</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>CCT :</source>
        <translation>КЦТ:</translation>
    </message>
    <message>
        <source>Black Balance</source>
        <translation>Баланс чёрного</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>WidgetSwitchUI</name>
    <message>
        <source>Show File Directory</source>
        <translation>Показать каталог файлов</translation>
    </message>
    <message>
        <source>Modify DPI</source>
        <translation>Изменить DPI</translation>
    </message>
    <message>
        <source>Convert to CSV</source>
        <translation>Преобразовать в CSV</translation>
    </message>
    <message>
        <source>Batch Processing</source>
        <translation>Пакетная обработка</translation>
    </message>
</context>
<context>
    <name>ZoomUI</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>1 : 1</source>
        <translation>1 : 1</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>По размеру окна</translation>
    </message>
</context>
</TS>