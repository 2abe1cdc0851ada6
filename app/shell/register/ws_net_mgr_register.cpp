#include "app/shell/register/ws_net_mgr_register.h"

#include "app/protocol/message_lists.h"
#include "framework/net/ws_net_mgr.h"

namespace ProjectApp {
namespace {

template <class... Requests>
void RegisterRequests(MessageList<Requests...>) {
    (WSNetMgr::Instance()->RegisterC2SProtoType<Requests>(), ...);
}

template <class... Replies>
void RegisterReplies(MessageList<Replies...>) {
    (WSNetMgr::Instance()->RegisterS2CProtoType<Replies>(), ...);
}

}  // namespace

void WSNetMgrRegister::AutoRegisterProtoType() {
    RegisterRequests(AllRequests());
    RegisterReplies(AllReplies());
}

}  // namespace ProjectApp
