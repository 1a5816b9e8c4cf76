#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/object.h"
#include "ui/text/language.h"
#include "ui/text/message_id.h"

enum class AmmoType;
enum class BanReason;
enum class ClanPost;
enum class TankType;
class MessageTextController;

// Every text of the game by number, in the interface language. The table needs no object; the one long-lived instance
// shows toasts. "ui/text/text.h" has the short calls for both.
class MessaageManager : public Component {
public:
    static constexpr Languages DefaultLanguage = Languages::Persian;
    static inline Languages Language = DefaultLanguage;
    static inline std::unordered_map<int, std::string> Messages;
    static inline Ref<MessaageManager> instance;

    // Loads the table of the current language.
    static void DefaultMessages();
    static void Initial() { DefaultMessages(); }
    static bool IsRightToLeft();
    static std::string GetMessage(MessageId id);

    static std::string GetBulletName(int ammoId);
    static std::string GetBulletDiscription(int ammoId);
    static std::string GetBulletShortDiscription(int ammoId);
    static std::string GetBulletTypeName(AmmoType type);
    static std::string GetAmmoResourceName(int number);
    // A chest's index is its type less one.
    static std::string GetChestName(int index);
    static std::string GetChestDescription(int index);
    static std::string GetTankName(int tankId);
    static std::string GetTankStory(int tankId);
    static std::string GetTankType(TankType type);
    // "Arena 3" counts from 1, the names from 0.
    static std::string GetArenaNumber(int arena);
    static std::string GetArenaName(int index);
    static std::string GetInboxMessage(int number);
    static std::string GetInboxMessageTitle(int number);
    static std::string GetUpdateDescription(int versionCode);
    static std::string GetTutorialMessage(int number);
    static std::string GetBanReason(BanReason reason);
    static std::string GetLocationName(int locationId);
    static std::string GetclanPostName(ClanPost post);

    // The toast, whose time the caller may lengthen.
    MessageTextController& Show(std::string_view text, Color color = {});
    void Show(MessageId id, Color color = {});

    void Setup() override;

    Template messageTextController;
    Ref<Object> panel;
};
