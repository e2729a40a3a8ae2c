// com_word_server: a stand-in for Microsoft Word for tests of the COM path. A local COM server
// whose application object is our own Word server, offered through IDispatch, so that the report
// reaches it as it reaches Word: by name, out of process, through COM's marshalling. A test
// registers it as "Word.Application" (LocalServer32) while it runs; COM starts one process for
// every new application object, with -Embedding. With --transcript FILE, every invoke that
// arrives is appended to FILE in the recording fake's words ("read Selection()"), each ended by a
// NUL, since the texts the report sends may hold line breaks.
#include "automation/apartment.h"
#include "automation/com/com_ptr.h"
#include "exposed_object.h"
#include "platform/utf8_path.h"
#include "recording_word.h"
#include "word_server_class.h"
#include "wordserver/word_server.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <windows.h>

namespace tarvin::test {
namespace {

using automation::com::ComPtr;

class NoViewer : public wordserver::DocumentOpener {
public:
    void Open(const std::string&) override {}
};

// Makes the one application object of this process; COM asks for it once (REGCLS_SINGLEUSE).
class ApplicationFactory final : public IClassFactory {
public:
    explicit ApplicationFactory(std::shared_ptr<Exposure> exposure)
        : exposure_(std::move(exposure)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!IsEqualIID(id, IID_IUnknown) && !IsEqualIID(id, IID_IClassFactory)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // Lives on main's stack for the whole run.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID id, void** object) override {
        *object = nullptr;
        if (outer != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        try {
            const ComPtr<IDispatch> application = ExposedObject::Expose(
                wordserver::WordApplicationFactory(std::make_shared<NoViewer>())(), exposure_);
            created = true;
            return application->QueryInterface(id, object);
        } catch (const std::exception&) {
            return E_OUTOFMEMORY;
        }
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    std::atomic<bool> created = false;

private:
    std::shared_ptr<Exposure> exposure_;
};

std::string TranscriptPath(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--transcript") {
            return argv[i + 1];
        }
    }
    return {};
}

Exposure::Record Recorder(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    auto file = std::make_shared<std::ofstream>(platform::PathFromUtf8(path),
                                                std::ios::binary | std::ios::app);
    return [file](std::string_view member, automation::InvokeKind kind,
                  const std::vector<automation::Variant>& args) {
        *file << DescribeCall(kind, std::string(member), args) << '\0' << std::flush;
    };
}

// How long a server that nobody asks for waits before it gives up.
constexpr UINT kUnaskedMilliseconds = 60'000;

int Serve(int argc, char* argv[]) {
    automation::Apartment apartment;
    const DWORD thread = GetCurrentThreadId();
    auto exposure = std::make_shared<Exposure>(Recorder(TranscriptPath(argc, argv)), [thread] {
        PostThreadMessageW(thread, WM_QUIT, 0, 0);
    });
    ApplicationFactory factory(exposure);
    DWORD cookie = 0;
    if (FAILED(CoRegisterClassObject(kWordServerClass, &factory, CLSCTX_LOCAL_SERVER,
                                     REGCLS_SINGLEUSE, &cookie))) {
        return 1;
    }
    SetTimer(nullptr, 0, kUnaskedMilliseconds, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && !factory.created) {
            break;
        }
        DispatchMessageW(&message);
    }
    CoRevokeClassObject(cookie);
    return 0;
}

} // namespace
} // namespace tarvin::test

int main(int argc, char* argv[]) {
    return tarvin::test::Serve(argc, argv);
}
