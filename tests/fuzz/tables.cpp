// A downloaded table file, read into all the tables.
#include "app/prelude.h"
#include "app/shell/register/config_mgr_register.h"
#include "framework/content/config/config_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/app_msg.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/net/aes_encrypt_util.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "tests/fuzz/target.h"

namespace {

using namespace ProjectApp;

class TablesTarget {
public:
    void Run(const std::string& input) {
        // Every input begins with fresh process state, so nothing that an earlier input loaded or
        // registered can affect this one. It comes before FileOf because it also sets the cipher's
        // key.
        const std::string& folder = fuzz::StartProcess();
        WriteFileAtomically(folder + "/Data/Config/2.bytes", fuzz::IsPlain(input) ? FileOf(input) : input);
        AppConst::Get().ConfigServerVersion = "2";
        AppConst::Get().ConfigInternalVersion = "none";

        // The two listeners capture locals of this call by reference. Their owner is a local as
        // well, so they fall silent when the call ends.
        const Ref<Object> owner = Make<Object>();
        bool isComplete = false;
        bool hasFailed = false;
        AppDispatcher::Instance()->AddListener(AppMsg::System_ConfigInitComplete,
                                               {owner, [&] { isComplete = true; }});
        AppDispatcher::Instance()->AddListener(AppMsg::System_ConfigInitFailed,
                                               {owner, [&] { hasFailed = true; }});
        ResMgr::Instance()->Init();
        ConfigMgrRegister::AutoRegisterConfig();
        ConfigMgr::Instance()->ParseAllConfig();
        // Exactly one flag has to be set: a parse that announces nothing fails here, and so does
        // one that announces both outcomes. The announcement must be made before ParseAllConfig
        // returns, as no frame is run in between.
        fuzz::Expect(isComplete != hasFailed, "either success or failure is announced");
    }

private:
    static std::string FileOf(const std::string& text) { return EncodeBase64(AESEncryptUtil::Encrypt(text)); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Feed<TablesTarget>(data, size);
}
