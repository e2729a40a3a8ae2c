// Each text the windows set from code, pinned once.

#include "ui/window_texts.h"

#include <gtest/gtest.h>
#include <string_view>
#include <utility>

namespace tarvin::test {
namespace {

TEST(WindowTextsTest, EachTextIsPinnedOnce) {
    const std::pair<std::string_view, std::string_view> texts[] = {
        {texts::kKilovoltAmperesCell, " кВ*А;"},
        {texts::kKilovoltsCell, " кВ;"},
        {texts::kOhmsCell, " Ом;"},
        {texts::kMetresCell, " м;"},
        {texts::kSquareMillimetresCell, " мм2;"},
        {texts::kAmperesCell, " A;"},
        {texts::kTextCell, ";"},
        {texts::kDeviceKindCell, " ;"},
        {texts::kResultsOutOfDate, "Исходные данные изменены после расчёта: нажмите «Расчёт»"},
        {texts::kProgramFolderNotFound,
         "Не удалось найти папку программы, а в ней шаблон отчёта: "},
        {texts::kMainCaption, "Tarvin v1.0"},
        {texts::kCaptionSeparator, " — "},
        {texts::kUnsavedMark, "*"},
        {texts::kUnsavedName, "Новый расчёт"},
        {texts::kFileMenu, "&Файл"},
        {texts::kNewCommand, "&Новый расчёт"},
        {texts::kOpenCommand, "&Открыть…"},
        {texts::kSaveCommand, "&Сохранить"},
        {texts::kSaveAsCommand, "Сохранить &как…"},
        {texts::kReportDataCommand, "&Данные отчёта…"},
        {texts::kExitCommand, "В&ыход"},
        {texts::kSaveChangesQuestion, "Сохранить изменения в расчёте?"},
        {texts::kSaveButton, "Сохранить"},
        {texts::kDiscardButton, "Не сохранять"},
        {texts::kCancelButton, "Отмена"},
        {texts::kOpenCaption, "Открыть расчёт"},
        {texts::kSaveCaption, "Сохранить расчёт"},
        {texts::kFileFilter, "Расчёты Tarvin (*.tarvin *.json);;Все файлы (*)"},
        {texts::kDefaultFileName, "Расчёт.tarvin"},
        {texts::kFileNotOpened, "Файл %1 не открыт: %2"},
        {texts::kFileNotSaved, "Файл %1 не сохранён: %2"},
        {texts::kNewerFormat, "файл записан более новой версией Tarvin (формат %1)"},
        {texts::kHelpMenu, "&Справка"},
        {texts::kAboutCommand, "&О программе"},
        {texts::kAboutCaption, "О программе"},
        {texts::kAboutText,
         "Tarvin 1.0\n\nПроверка отключения однофазного короткого замыкания в линии 0,4 кВ "
         "аппаратом защиты.\n\nТок в конце участка: Iк(1) = 220 В / (zт/3 + rф-н участков до него "
         "+ Rп). Аппарат защиты проверяется дважды: сравнением с его током срабатывания "
         "(Iном·kз·k) и по ПУЭ 1.7.79 — с током, отключение которым за допустимое время (0,4 или 5 "
         "с) гарантирует стандартная характеристика аппарата; приводится и прежняя проверка ПУЭ-6 "
         "1.7.79.\n\nИсточники таблиц: zт/3 — справочники Кнорринга (1992) и Карпова (1969); "
         "сопротивления проводников — ГОСТ 22483-2012 (IEC 60228), ГОСТ 839-80, таблицы шин "
         "Кабышева и Обухова; характеристики аппаратов — ГОСТ IEC 60898-1 (табл. 7), ГОСТ IEC "
         "60947-2 (п. 8.3.3.1.2), ГОСТ IEC 60269-1 (табл. 3). Где источник не даёт значения, "
         "программа пишет «нет данных»."},
        {texts::kReportWentTo, "Отчёт: %1 — <a href=\"folder\">открыть&nbsp;папку</a>"},
        {texts::kInternalError, "Внутренняя ошибка программы"},
    };
    for (const auto& [text, literal] : texts) {
        EXPECT_EQ(text, literal);
    }
    const std::array<std::string_view, 5> captions{
        "Выбор параметров первого участка цепи", "Выбор параметров второго участка цепи",
        "Выбор параметров третьего участка цепи", "Выбор параметров четвёртого участка цепи",
        "Выбор параметров пятого участка цепи"};
    EXPECT_EQ(texts::kSectionCaptions, captions);
}

} // namespace
} // namespace tarvin::test
