#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_broadcast_data;
}

/// The announcements that wait for the ticker.
class BroadcastModel : public BaseModel {
public:
    /// Pixels a second, and pixels between two texts.
    static constexpr float broadcastSpeed = 200;
    static constexpr float broadcastDistance = 250;

    /// Queues it behind all that have at least its priority. One without a text is dropped.
    void AddBroadcast(const Ref<S2C_broadcast_data>& broadcast);
    bool HasBroadcast() const { return !broadcastList.empty(); }
    /// Takes the next text off the queue.
    std::optional<std::string> GetNewBroadcast();

    /// Turns the code text "Check In/<name>" into a congratulation, and returns any other as it is.
    static std::string CheckInBroadCastTest(const std::string& text);

private:
    std::vector<Ref<S2C_broadcast_data>> broadcastList;
};

}  // namespace ProjectApp
