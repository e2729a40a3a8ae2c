# The Russian texts of the package, set by make-msi.sh after wixl into a database of code page
# 1251: one query a line, each keyed by the ASCII text or id that tarvin.wxs gives.
UPDATE `File` SET `FileName` = 'OTCHET.DOC|Отчёт.docx' WHERE `File` = 'ReportTemplate'
UPDATE `Registry` SET `Value` = 'Расчёт Tarvin' WHERE `Value` = 'Tarvin calculation'
UPDATE `Registry` SET `Value` = 'Открыть' WHERE `Value` = 'Open'
UPDATE `Shortcut` SET `Description` = 'Расчёт тока однофазного короткого замыкания' WHERE `Shortcut` = 'StartMenuShortcut'
UPDATE `Property` SET `Value` = 'Проверка отключения однофазного короткого замыкания в линии 0,4 кВ аппаратом защиты' WHERE `Property` = 'ARPCOMMENTS'
UPDATE `LaunchCondition` SET `Description` = 'Уже установлена более новая версия Tarvin.' WHERE `Description` = 'A newer version of Tarvin is already installed.'
