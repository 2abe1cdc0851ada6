/*
 * Compiles the JSON mappings of six large records once for the whole program and fills the records
 * of three requests.
 */
#include "app/protocol/account_messages.h"
#include "app/protocol/session_messages.h"

// The mappings stay outside ProjectApp::Protocol because an explicit instantiation must stand in a
// namespace that encloses its template, here `platform`.
PROTOCOL_MAPPING(, Basic)
PROTOCOL_MAPPING(, Personal)
PROTOCOL_MAPPING(, Conf)
PROTOCOL_MAPPING(, Preferences)
PROTOCOL_MAPPING(, S2C_reg_login_data)
PROTOCOL_MAPPING(, S2C_info_data)

namespace ProjectApp::Protocol {

// Writes through `data`, which must already exist, and replaces the whole record: fields not named
// here return to their defaults.
void C2S_set_personal::SetData(const Personal& personal) {
    *data = {.nick = personal.nick,
             .icon = personal.icon,
             .sex = personal.sex,
             .mobile = personal.mobile,
             .email = personal.email,
             .firebase_token = personal.firebase_token};
}

void C2S_verify_token::InitData() {
    data = Make<Data>();
}

// Makes a new record, so values set earlier through `data` are not carried over.
void C2S_ranking_v2::InitData(bool onlyPerson) {
    data = Make<Data>(Data{.name = Rank_V2_Const::max_score, .personal_only = onlyPerson});
}

}  // namespace ProjectApp::Protocol
