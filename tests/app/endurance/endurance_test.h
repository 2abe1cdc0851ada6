#pragma once

#include <deque>
#include <map>
#include <set>

#include "server/world.h"
#include "tests/support/game_test.h"

/// A game that is played at random, and what must hold however it is played. The checks throw, naming the
/// open views and the last things that were done.
class EnduranceTest : public GameTest {
public:
    /// A way to one of the main screens from the lobby of a new player.
    struct Destination {
        const char* view;
        std::uint32_t openMsg = 0;
        const char* lobbyWidget = nullptr;
    };
    static const std::vector<Destination>& MainScreens();

protected:
    /// Starts the game; the seed decides the prizes and the player's whims.
    void StartGame(int seed);
    void GoTo(const Destination& screen);

    /// One tap, stroke, text, key or mishap, and the wait after it.
    void Act();
    void TapAnything();
    /// In frames of uneven length.
    void Wait(double seconds);
    void RestartApp();
    /// Ends the run with the ordinary quit or as a killed process ends, and starts the game again on its
    /// data, of which the preferences file may be damaged or gone by then; the account must be the same.
    void EndAndStart(bool isKilled);
    /// No mishap is under way.
    bool IsLineSound() const { return actionsOfMishap_ == 0; }

    /// Ends every mishap, and waits until the client is logged in and nothing is under way.
    void Settle();
    /// By taps alone.
    void ReturnToLobby();
    /// Whether a tap would reach it: it is shown, and nothing else takes a touch at its centre.
    bool CanTap(std::string_view path) const;
    void CheckOnePage() const;
    void CheckBalance();
    void CheckNoException();
    void Check(bool condition, const std::string& complaint) const;
    /// Keeps a line for the next complaint.
    void Note(const std::string& action);

    server::Dice dice{1};
    std::set<std::string> viewsSeen;

private:
    void SpoilPreferences();
    void Touch(platform::Vec2 position);
    void TapWidget(const platform::Ref<platform::Widget>& widget);
    void TapTwice();
    void Drag();
    void RubCard();
    void TypeText();
    void OpenHiddenScreen();
    void HaveMishap();
    void Sleep();
    void ReceiveGift();
    void Reconnect();
    platform::Vec2 AnyPoint();
    bool IsInLobby() const;

    std::deque<std::string> trail_;
    std::map<std::string, int> tapCounts_;
    bool isNetworkDown_ = false;
    /// Since the balance was last checked.
    bool wasOffline_ = false;
    /// Until the line is sound again; 0 while it is.
    int actionsOfMishap_ = 0;
};
