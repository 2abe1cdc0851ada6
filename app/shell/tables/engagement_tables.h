#pragma once

#include "app/prelude.h"
#include "framework/core/tables/base_vo_model.h"

namespace ProjectApp {

/// One day of the check-in calendar; the id is the day, from 1.
struct CheckInVO : BaseVO {
    int reward = 0;
    /// 1 for the ad that goes with the day.
    int interstitial = 0;
    int video = 0;

    std::string VOName() const override { return "CheckIn"; }
    RECORD_FIELDS_WITH_BASE(CheckInVO, BaseVO, reward, interstitial, video)
};

class CheckInVOModel : public BaseVOModel<CheckInVOModel, CheckInVO> {
public:
    std::string DescName() const override { return "Q_签到数值表_A.xlsx"; }
    std::string VOName() const override { return "CheckIn"; }
};

/// One cash-out step.
struct RedeemVO : BaseVO {
    /// US dollars.
    int amount = 0;
    NullableString unit;

    std::string VOName() const override { return "Redeem"; }
    RECORD_FIELDS_WITH_BASE(RedeemVO, BaseVO, amount, unit)
};

class RedeemVOModel : public BaseVOModel<RedeemVOModel, RedeemVO> {
public:
    std::string DescName() const override { return "P_PP卡兑换_A.xlsx"; }
    std::string VOName() const override { return "Redeem"; }
};

/// One social page of the activity list.
struct ShareConfigVO : BaseVO {
    NullableString jump;
    NullableString androidLink;

    std::string VOName() const override { return "ShareConfig"; }
    RECORD_FIELDS_WITH_BASE(ShareConfigVO, BaseVO, jump, androidLink)
};

class ShareConfigVOModel : public BaseVOModel<ShareConfigVOModel, ShareConfigVO> {
public:
    std::string DescName() const override { return "S_社媒入口_C.xlsx"; }
    std::string VOName() const override { return "ShareConfig"; }
};

}  // namespace ProjectApp
