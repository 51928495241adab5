// EVisibility: whether a widget is drawn, takes up space, and receives clicks.
//
// It is a struct of named constants rather than an enum, as in the engine:
//   Visible               drawn; it and its children are hit-testable (the default)
//   Collapsed             not drawn, takes no space
//   Hidden                not drawn, still takes space
//   HitTestInvisible      drawn; neither it nor its children are hit-testable
//   SelfHitTestInvisible  drawn; it is not hit-testable, its children are
//   All                   every flag: used as a filter that matches any visibility
#pragma once

#include "CoreMinimal.h"

struct SLATECORE_API EVisibility
{
	static const EVisibility Visible;
	static const EVisibility Collapsed;
	static const EVisibility Hidden;
	static const EVisibility HitTestInvisible;
	static const EVisibility SelfHitTestInvisible;
	static const EVisibility All;

	EVisibility()
		: Value(VIS_Visible)
	{
	}

	bool operator==(const EVisibility& InVisibility) const
	{
		return Value == InVisibility.Value;
	}

	bool operator!=(const EVisibility& InVisibility) const
	{
		return Value != InVisibility.Value;
	}

	// True if the widget and its children may receive clicks.
	bool AreChildrenHitTestVisible() const
	{
		return (Value & VISPRIVATE_ChildrenHitTestVisible) != 0;
	}

	// True if the widget itself may receive clicks.
	bool IsHitTestVisible() const
	{
		return (Value & VISPRIVATE_SelfHitTestVisible) != 0;
	}

	// True if the widget is drawn (Visible, HitTestInvisible, SelfHitTestInvisible, All).
	bool IsVisible() const
	{
		return (Value & VISPRIVATE_Visible) != 0;
	}

	// The constant's name: "Visible", "Collapsed", "Hidden", "HitTestInvisible",
	// "SelfHitTestInvisible" or "All".
	FString ToString() const;

	friend uint32 GetTypeHash(const EVisibility& InVisibility)
	{
		return InVisibility.Value;
	}

private:
	enum Private : uint8
	{
		VISPRIVATE_Visible = 1 << 0,
		VISPRIVATE_Collapsed = 1 << 1,
		VISPRIVATE_Hidden = 1 << 2,
		VISPRIVATE_SelfHitTestVisible = 1 << 3,
		VISPRIVATE_ChildrenHitTestVisible = 1 << 4,

		VIS_Visible = VISPRIVATE_Visible | VISPRIVATE_SelfHitTestVisible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_Collapsed = VISPRIVATE_Collapsed,
		VIS_Hidden = VISPRIVATE_Hidden,
		VIS_HitTestInvisible = VISPRIVATE_Visible,
		VIS_SelfHitTestInvisible = VISPRIVATE_Visible | VISPRIVATE_ChildrenHitTestVisible,
		VIS_All = VISPRIVATE_Visible | VISPRIVATE_Collapsed | VISPRIVATE_Hidden | VISPRIVATE_SelfHitTestVisible
			| VISPRIVATE_ChildrenHitTestVisible
	};

	explicit EVisibility(Private InValue)
		: Value(InValue)
	{
	}

	Private Value;
};
