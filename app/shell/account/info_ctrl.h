#pragma once

#include "app/prelude.h"
#include "framework/core/modules/base_ctrl.h"

namespace ProjectApp {

class InfoModel;

namespace Protocol {
struct S2C_info;
struct S2C_invited;
}  // namespace Protocol

/// Asks the server for one block of the account info, such as "basic".
void RequestInfo(const char* block);

/// Merges every account-info reply into InfoModel, ahead of that reply's other listeners.
class InfoCtrl : public BaseCtrl {
public:
    static Ref<InfoCtrl> Instance();

    /// Asks for the blocks that the game needs to start; `CtrlMsg::Info_Inited` follows the answer.
    void SendInfoInitResp();
    void SendFirebaseTokenToServer() const;

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void RetryInitResp();
    void OnRelogin();
    void OnS2C_info(const S2C_info& reply);
    void OnS2C_invited(const S2C_invited& reply);
    void MergeBasic(const S2C_info& reply);

    Ref<InfoModel> model;
    /// The next good reply answers the start-up request.
    bool isInitResp = false;
};

}  // namespace ProjectApp
