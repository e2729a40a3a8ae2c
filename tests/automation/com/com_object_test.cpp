// The COM backend of the layer against COM servers that every Windows (and Wine) has: the
// Scripting runtime's Dictionary and FileSystemObject, and MSXML's document for properties of
// every type that can be set.
#include "automation/apartment.h"
#include "automation/com/com_object.h"
#include "automation/conversion.h"
#include "automation/registry.h"
#include "automation/system_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

namespace tarvin::automation {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class ComObjectTest : public ::testing::Test {
protected:
    static ObjectPtr Create(const char* progId) {
        ObjectPtr object = CreateSystemObject(progId);
        if (!object) {
            throw AutomationError(std::string(progId) + " is not registered");
        }
        return object;
    }

    static Variant Read(const ObjectPtr& on, const char* member, std::vector<Variant> args = {}) {
        return on->Invoke(member, InvokeKind::Read, args);
    }
    static void Set(const ObjectPtr& on, const char* member, Variant value) {
        on->Invoke(member, InvokeKind::Set, {std::move(value)});
    }
    static Variant Call(const ObjectPtr& on, const char* member, std::vector<Variant> args) {
        return on->Invoke(member, InvokeKind::Call, args);
    }

    // The references the server counts on an object: one more than ours, less the one we add.
    static ULONG References(const ObjectPtr& object) {
        IDispatch* dispatch = dynamic_cast<com::ComObject&>(*object).Dispatch();
        dispatch->AddRef();
        return dispatch->Release();
    }

    // A name under the temporary folder of its own for this process, so that runs side by side
    // and the leftovers of one cut short do not meet.
    std::string TemporaryPath(const std::string& name) const {
        const ObjectPtr folder =
            ToObject(Call(files, "GetSpecialFolder", {std::int32_t{2}}), "GetSpecialFolder");
        return ToText(Read(folder, "Path"), "Path") + "\\" + name + " " +
               std::to_string(GetCurrentProcessId());
    }

    Apartment apartment;
    ObjectPtr dictionary = Create("Scripting.Dictionary");
    ObjectPtr files = Create("Scripting.FileSystemObject");
};

TEST_F(ComObjectTest, ValuesOfEveryTypeGoInAndComeBack) {
    const std::pair<std::string, Variant> items[] = {
        {"истина", true},
        {"ложь", false},
        {"целое", std::int32_t{-123456}},
        {"строка", std::string("Отчёт №1 — ёЁ")},
        {"дробное", 396.25},
        {"пусто", Variant{}},
    };
    for (const auto& [key, value] : items) {
        Call(dictionary, "Add", {key, value});
    }
    for (const auto& [key, value] : items) {
        EXPECT_EQ(Read(dictionary, "Item", {key}), value) << key;
        EXPECT_EQ(Call(dictionary, "Exists", {key}), Variant(true)) << key;
    }
    EXPECT_EQ(Call(dictionary, "Exists", {std::string("нет такого")}), Variant(false));
    EXPECT_EQ(Read(dictionary, "Count"), Variant(std::int32_t{std::size(items)}));
}

TEST_F(ComObjectTest, SetsPutPropertiesOfEveryType) {
    // Text comparison, 1, can be chosen only while the dictionary is empty.
    Set(dictionary, "CompareMode", std::int32_t{1});
    EXPECT_EQ(Read(dictionary, "compareMODE"), Variant(std::int32_t{1}));
    Call(dictionary, "Add", {std::string("Key"), 1.5});
    EXPECT_EQ(Call(dictionary, "Exists", {std::string("KEY")}), Variant(true));

    const ObjectPtr document = Create("Msxml2.DOMDocument.3.0");
    for (const bool value : {false, true}) {
        Set(document, "preserveWhiteSpace", value);
        EXPECT_EQ(Read(document, "preserveWhiteSpace"), Variant(value));
    }
    Set(document, "async", false);
    ASSERT_EQ(Call(document, "loadXML", {std::string("<отчёт/>")}), Variant(true));
    const ObjectPtr root = ToObject(Read(document, "documentElement"), "documentElement");
    Set(root, "text", std::string("Отчёт №1 — ёЁ"));
    EXPECT_EQ(Read(root, "text"), Variant(std::string("Отчёт №1 — ёЁ")));
    EXPECT_THAT(ToText(Read(document, "xml"), "xml"), HasSubstr("<отчёт>Отчёт №1 — ёЁ</отчёт>"));
}

TEST_F(ComObjectTest, ObjectsComeOutAndGoBackIn) {
    const ObjectPtr temporary =
        ToObject(Call(files, "GetSpecialFolder", {std::int32_t{2}}), "GetSpecialFolder");
    const std::string path = ToText(Read(temporary, "Path"), "Path");
    EXPECT_EQ(Call(files, "FolderExists", {path}), Variant(true));

    Call(dictionary, "Add", {std::string("папка"), temporary});
    const ObjectPtr back = ToObject(Read(dictionary, "Item", {std::string("папка")}), "Item");
    EXPECT_EQ(Read(back, "Path"), Variant(path));
}

TEST_F(ComObjectTest, CyrillicNamesReachTheFileSystem) {
    EXPECT_EQ(Call(files, "BuildPath", {std::string("C:\\Отчёты"), std::string("Отчёт №1.docx")}),
              Variant(std::string("C:\\Отчёты\\Отчёт №1.docx")));

    const std::string path = TemporaryPath("Отчёты ёЁ");
    const ObjectPtr folder = ToObject(Call(files, "CreateFolder", {path}), "CreateFolder");
    EXPECT_EQ(Read(folder, "Path"), Variant(path));
    EXPECT_EQ(Read(folder, "Name"), Variant(path.substr(path.rfind('\\') + 1)));
    EXPECT_EQ(Call(files, "FolderExists", {path}), Variant(true));
    Call(files, "DeleteFolder", {path});
    EXPECT_EQ(Call(files, "FolderExists", {path}), Variant(false));
}

TEST_F(ComObjectTest, BooleansArriveAsMeant) {
    const std::string path = TemporaryPath("Отчёт") + ".txt";
    // CreateTextFile(name, overwrite, unicode): UTF-16 with its byte-order mark when unicode.
    const ObjectPtr stream =
        ToObject(Call(files, "CreateTextFile", {path, true, true}), "CreateTextFile");
    Call(stream, "Write", {std::string("Отчёт")});
    Call(stream, "Close", {});
    EXPECT_EQ(Read(ToObject(Call(files, "GetFile", {path}), "GetFile"), "Size"),
              Variant(std::int32_t{2 + 5 * 2}));
    EXPECT_THROW(Call(files, "CreateTextFile", {path, false}), AutomationError);
    Call(files, "DeleteFile", {path});
}

TEST_F(ComObjectTest, FailuresAreTheLayersErrorsWithTheirReason) {
    Call(dictionary, "Add", {std::string("ключ"), std::int32_t{1}});
    const struct {
        const char* what;
        std::function<void()> invoke;
        std::vector<std::string> told;
    } cases[] = {
        {"an unknown member",
         [&] { Read(dictionary, "НетТакого"); },
         {"Unknown name", "\"НетТакого\""}},
        {"the object's exception",
         [&] {
             Call(dictionary, "Add", {std::string("ключ"), std::int32_t{2}});
         },
         {"call Add: ", "0x800A01C9"}},
        {"an exception of a file-system call",
         [&] { Call(files, "GetFolder", {std::string("C:\\нет такой папки")}); },
         {"call GetFolder: "}},
        {"too few arguments",
         [&] { Call(dictionary, "Add", {std::string("ещё")}); },
         {"call Add: ", "0x8002000E"}},
        {"a set without its value",
         [&] { dictionary->Invoke("Item", InvokeKind::Set, {}); },
         {"Wrong number of arguments"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.invoke();
            ADD_FAILURE() << "no error";
        } catch (const AutomationError& e) {
            for (const std::string& part : c.told) {
                EXPECT_THAT(e.what(), HasSubstr(part));
            }
        }
    }
}

TEST_F(ComObjectTest, NoReferenceIsKeptOnAnyPath) {
    const ObjectPtr folder =
        ToObject(Call(files, "GetSpecialFolder", {std::int32_t{2}}), "GetSpecialFolder");
    const ULONG before = References(folder);

    Call(dictionary, "Add", {std::string("папка"), folder});
    EXPECT_EQ(References(folder), before + 1); // the dictionary's
    EXPECT_THROW(Call(dictionary, "Add", {std::string("папка"), folder}), AutomationError);
    EXPECT_THROW(Call(dictionary, "НетТакого", {folder}), AutomationError);
    for (int i = 0; i < 3; ++i) {
        Read(dictionary, "Item", {std::string("папка")});
    }
    EXPECT_EQ(References(folder), before + 1);
    Call(dictionary, "Remove", {std::string("папка")});
    EXPECT_EQ(References(folder), before);
}

TEST_F(ComObjectTest, TheSystemsClassComesFirstAndOursWhereItHasNone) {
    int ours = 0;
    const Factory fallback = [&ours]() -> ObjectPtr {
        ++ours;
        return nullptr;
    };
    const ObjectPtr system = SystemClassOr("Scripting.Dictionary", fallback)();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(Read(system, "Count"), Variant(std::int32_t{0}));
    EXPECT_EQ(ours, 0);

    EXPECT_EQ(CreateSystemObject("Tarvin.NoSuchClass"), nullptr);
    SystemClassOr("Tarvin.NoSuchClass", fallback)();
    EXPECT_EQ(ours, 1);
}

} // namespace
} // namespace tarvin::automation
