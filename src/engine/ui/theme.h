#pragma once

#include "engine/ui/metrics.h"

/// Ink, paper and cinnabar. Sizes are canvas units, of which the window's short side has 720.
namespace atlas::engine::theme {

inline constexpr Color kBackdropTop = Rgb(0x232B36), kBackdropBottom = Rgb(0x10141A);
inline constexpr Color kInk = Rgb(0x1B222C), kInkRaised = Rgb(0x2A3340), kInkSunken = Rgb(0x11161D);
inline constexpr Color kGold = Rgb(0xC8A96A), kAccent = Rgb(0xC8452F), kJade = Rgb(0x6FAE8F);
inline constexpr Color kText = Rgb(0xF2EBDD), kQuietText = Rgb(0xA9A59B);
inline constexpr Color kPaper = Rgb(0xF3EAD6), kPaperInk = Rgb(0x2A2420);
inline constexpr Color kHairline = WithAlpha(kGold, 0.55f), kFaintLine = WithAlpha(kGold, 0.24f);
/// Dims what lies behind a dialog.
inline constexpr Color kScrim = Rgb(0x080A0E, 0.62f);

/// Laid over a control in these states.
inline constexpr Color kHoverWash = WithAlpha(kText, 0.09f), kPressedWash = WithAlpha(kGold, 0.34f);
inline constexpr Color kFocusWash = WithAlpha(kInkSunken, 0.2f),
                       kSelection = WithAlpha(kGold, 0.38f);
inline constexpr float kDisabledAlpha = 0.42f;

/// From the window's edge, inside a panel, and between neighbours.
inline constexpr float kMargin = 16, kPadding = 20, kGap = 12, kSmallGap = 6;
inline constexpr float kRadius = 14, kControlRadius = 10, kRound = 10000;
/// Nothing that answers a finger is smaller than this.
inline constexpr float kTouchTarget = 44;
inline constexpr float kControlHeight = 52, kIconButtonSize = 52, kIconSize = 28;
inline constexpr float kButtonWidth = 128, kFieldWidth = 280, kDialogWidth = 480;

/// Opaque, since panels often lie over the 3D view and its labels would show through.
inline constexpr PanelStyle kPanel{kInk, kRadius, kHairline};
inline constexpr PanelStyle kDialog{kInk, 18, kHairline};
inline constexpr PanelStyle kMenu{kInk, kControlRadius, kHairline};
/// A row or tile inside a panel.
inline constexpr PanelStyle kCard{WithAlpha(kInkRaised, 0.72f), kControlRadius};
inline constexpr PanelStyle kPage{kPaper, 8, kGold};
inline constexpr PanelStyle kButton{Rgb(0x232B37, 0.94f), kControlRadius, kHairline};
inline constexpr PanelStyle kPrimaryButton{kAccent, kControlRadius, Rgb(0xE0735A)};
inline constexpr PanelStyle kRoundButton{WithAlpha(kInk, 0.92f), kRound, kHairline};
/// Shows only under the pointer.
inline constexpr PanelStyle kFlatButton{colors::kClear, kControlRadius};
inline constexpr PanelStyle kField{WithAlpha(kInkSunken, 0.88f), kControlRadius, kHairline};

inline constexpr TextStyle kHeadline{Font::Kai, 44, kText};
inline constexpr TextStyle kTitle{Font::Kai, 30, kText};
inline constexpr TextStyle kHeading{Font::Kai, 24, kGold};
inline constexpr TextStyle kBody{Font::Sans, 21, kText};
inline constexpr TextStyle kCaption{Font::Sans, 17, kQuietText};
inline constexpr TextStyle kPageText{Font::Kai, 30, kPaperInk};

}  // namespace atlas::engine::theme
