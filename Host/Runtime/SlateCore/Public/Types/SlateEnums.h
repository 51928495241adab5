// Alignment of a widget within the space its slot gives it.
#pragma once

#include "CoreMinimal.h"

enum EHorizontalAlignment
{
	HAlign_Fill = 0,
	HAlign_Left = 1,
	HAlign_Center = 2,
	HAlign_Right = 3,
};

enum EVerticalAlignment
{
	VAlign_Fill = 0,
	VAlign_Top = 1,
	VAlign_Center = 2,
	VAlign_Bottom = 3,
};

// How a text edit ended: what a text widget's committed callback is told.
namespace ETextCommit
{
enum Type
{
	Default,
	OnEnter,
	OnUserMovedFocus,
	OnCleared
};
} // namespace ETextCommit
