#include "platform/documents_folder.h"
#include "platform/utf8_path.h"
#include "scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace tarvin::test {
namespace {

// Sets an environment variable for the test's lifetime.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* saved = std::getenv(name)) {
            saved_ = saved;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class DocumentsFolderTest : public ::testing::Test {
protected:
    ScratchFolder home;
    ScopedVariable homeVariable{"HOME", platform::Utf8OfPath(home.Path())};
    ScopedVariable configVariable{"XDG_CONFIG_HOME", home.PathText("config")};

    void WriteUserDirs(const std::string& text) const {
        std::filesystem::create_directories(home.File("config"));
        std::ofstream(home.File("config") / "user-dirs.dirs") << text;
    }
};

TEST_F(DocumentsFolderTest, WithoutUserDirsItIsDocumentsInHome) {
    EXPECT_EQ(platform::DocumentsFolder(), home.File("Documents"));
}

TEST_F(DocumentsFolderTest, TheUserDirsFileNamesItAndTheLastLineWins) {
    WriteUserDirs("# written by xdg-user-dirs-update\n"
                  "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Earlier\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Документы/\"\n");
    EXPECT_EQ(platform::DocumentsFolder(), home.File("Документы"));
}

TEST_F(DocumentsFolderTest, AnAbsoluteUnquotedFolderIsTakenAsItIs) {
    WriteUserDirs("XDG_DOCUMENTS_DIR=/srv/documents\n");
    EXPECT_EQ(platform::DocumentsFolder(), "/srv/documents");
}

TEST_F(DocumentsFolderTest, TheUserDirsFileIsInDotConfigWithoutXdgConfigHome) {
    ScopedVariable unset("XDG_CONFIG_HOME", "");
    std::filesystem::create_directories(home.File(".config"));
    std::ofstream(home.File(".config") / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n";
    EXPECT_EQ(platform::DocumentsFolder(), home.File("Docs"));
}

} // namespace
} // namespace tarvin::test
