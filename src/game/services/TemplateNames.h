/*
 * Holds template names as compile-time text, first as single constants in four groups, then as an
 * array of heroes, and gathers them all into one list that can be walked. Both arrays take their
 * length from their initialisers, 5 heroes and 46 names, so no count is kept by hand. The list
 * takes the heroes one by one by index, so a sixth hero also needs a kHeroes[5] entry there. A
 * hero's place is his id: id 2 gives Hero_IceMage, and a name put in the middle would shift those
 * after it.
 */
#pragma once

#include <array>
#include <string_view>

/// The templates that the game's code makes by name. Code names them through these constants, and start-up checks every
/// one in `kNamedTemplates`, so that a damaged or missing file stops the game at its start instead of in play. A name that
/// code uses goes here, and into the list below.
namespace grimvale::named {

// Views and pop-ups.
inline constexpr std::string_view PauseView = "PauseView";
// The compiler does not tie a constant to the list: one that is left out still builds, and its
// template merely goes unchecked. Renaming a constant touches code alone, while changing its text
// also calls for a template of that name.
inline constexpr std::string_view GameOverView = "GameOverView";
inline constexpr std::string_view RatingView = "RatingView";
inline constexpr std::string_view LoginView = "LoginView";
inline constexpr std::string_view SeasonEndView = "SeasonEndView";
inline constexpr std::string_view PurchaseStaminaView = "PurchaseStaminaView";
inline constexpr std::string_view PurchaseConfirmationView = "PurchaseConfirmationView";
// A name of its own and not a variant worked out from the one above, so each of the two has its
// own entry in the list.
inline constexpr std::string_view PurchaseConfirmationView_Shop = "PurchaseConfirmationView_Shop";
inline constexpr std::string_view UniqueEquipmentDetailView = "UniqueEquipmentDetailView";
inline constexpr std::string_view TetrisEquipmentDetailView_Inventory = "TetrisEquipmentDetailView_Inventory";
// This and the name above share their first 25 characters, so only a comparison of the whole text
// tells them apart.
inline constexpr std::string_view TetrisEquipmentDetailView_Shop = "TetrisEquipmentDetailView_Shop";
inline constexpr std::string_view AffixDescriptionView = "AffixDescriptionView";
inline constexpr std::string_view KeyDungeonEntranceView = "KeyDungeonEntranceView";
inline constexpr std::string_view KeyDungeonCompleteView = "KeyDungeonCompleteView";
inline constexpr std::string_view BottingResultView = "BottingResultView";
inline constexpr std::string_view AreaView_SelectView = "AreaView_SelectView";
inline constexpr std::string_view WaypointFoundView = "WaypointFoundView";
inline constexpr std::string_view GetItemView_Chest = "GetItemView_Chest";
inline constexpr std::string_view GetItemView_Merge = "GetItemView_Merge";
// From here on the names in this group no longer end in "View", so the ending cannot be used to
// tell what belongs to it.
inline constexpr std::string_view DungeonUI = "DungeonUI";
// The text has parentheses, which a C++ name cannot hold, so the constant has an underscore
// instead. The text cannot be derived from the constant's name here.
inline constexpr std::string_view AbilityCardPanel_Hero = "AbilityCardPanel(Hero)";
inline constexpr std::string_view Tutorial_DragToMove = "Tutorial_DragToMove";
inline constexpr std::string_view Tutorial_OpenEquipmentBag = "Tutorial_OpenEquipmentBag";
inline constexpr std::string_view Tutorial_EquipEquipment = "Tutorial_EquipEquipment";

// Effects and sounds.
inline constexpr std::string_view AttackIndicator_Box = "AttackIndicator_Box";
// Box and Sphere each occur twice, for AttackIndicator and for HitGizmo. The four are written out
// singly, so another shape needs a constant and a list entry for each kind that uses it.
inline constexpr std::string_view AttackIndicator_Sphere = "AttackIndicator_Sphere";
inline constexpr std::string_view HitGizmo_Box = "HitGizmo_Box";
inline constexpr std::string_view HitGizmo_Sphere = "HitGizmo_Sphere";
// The slash is part of the name and becomes an underscore in the constant, so "Music_Default" as
// text would be a different name.
inline constexpr std::string_view Music_Default = "Music/Default";
inline constexpr std::string_view Music_BossBattle = "Music/BossBattle";

// Props.
inline constexpr std::string_view Waypoint = "Waypoint";
// The name before this one, "Waypoint", is also the beginning of "WaypointFoundView" among the
// views; a search by prefix would find both.
inline constexpr std::string_view ComingSoon = "ComingSoon";
inline constexpr std::string_view ReturnPortal = "ReturnPortal";
inline constexpr std::string_view EndPortal = "EndPortal";

// Drops.
inline constexpr std::string_view DropItem_Equipment = "DropItem_Equipment";
// The drops share the prefix "DropItem_", yet each name is spelled out in full. A name joined from
// prefix and kind at run time would bypass these constants, and for a kind that is not listed the
// check as well.
inline constexpr std::string_view DropItem_Gold = "DropItem_Gold";
inline constexpr std::string_view DropItem_Potion = "DropItem_Potion";
inline constexpr std::string_view DropItem_DungeonKey = "DropItem_DungeonKey";
inline constexpr std::string_view DropItem_Shard = "DropItem_Shard";
inline constexpr std::string_view DropItem_Unique = "DropItem_Unique";
// A further drop goes after this one and into the list; the order of the single constants carries
// no meaning in this header, unlike that of the heroes below.
inline constexpr std::string_view DropItem_Rune = "DropItem_Rune";

/// The heroes, in the order of their ids.
inline constexpr std::array kHeroes{std::string_view("Hero_Gunslinger"), std::string_view("Hero_Berserker"),
                                    std::string_view("Hero_IceMage"), std::string_view("Hero_Druid"),
                                    std::string_view("Hero_ShieldHero")};

}  // namespace grimvale::named

namespace grimvale {

/// Every template above. Those that start-up itself makes are checked with it, apart from this list.
inline constexpr std::array kNamedTemplates{named::PauseView,
                                            named::GameOverView,
                                            named::RatingView,
                                            named::LoginView,
                                            named::SeasonEndView,
                                            named::PurchaseStaminaView,
                                            named::PurchaseConfirmationView,
                                            named::PurchaseConfirmationView_Shop,
                                            named::UniqueEquipmentDetailView,
                                            named::TetrisEquipmentDetailView_Inventory,
                                            named::TetrisEquipmentDetailView_Shop,
                                            named::AffixDescriptionView,
                                            named::KeyDungeonEntranceView,
                                            named::KeyDungeonCompleteView,
                                            named::BottingResultView,
                                            named::AreaView_SelectView,
                                            named::WaypointFoundView,
                                            named::GetItemView_Chest,
                                            named::GetItemView_Merge,
                                            named::DungeonUI,
                                            named::AbilityCardPanel_Hero,
                                            named::Tutorial_DragToMove,
                                            named::Tutorial_OpenEquipmentBag,
                                            named::Tutorial_EquipEquipment,
                                            named::AttackIndicator_Box,
                                            named::AttackIndicator_Sphere,
                                            named::HitGizmo_Box,
                                            named::HitGizmo_Sphere,
                                            named::Music_Default,
                                            named::Music_BossBattle,
                                            named::Waypoint,
                                            named::ComingSoon,
                                            named::ReturnPortal,
                                            named::EndPortal,
                                            named::DropItem_Equipment,
                                            named::DropItem_Gold,
                                            named::DropItem_Potion,
                                            named::DropItem_DungeonKey,
                                            named::DropItem_Shard,
                                            named::DropItem_Unique,
                                            named::DropItem_Rune,
                                            named::kHeroes[0],
                                            named::kHeroes[1],
                                            named::kHeroes[2],
                                            named::kHeroes[3],
                                            named::kHeroes[4]};

}  // namespace grimvale
