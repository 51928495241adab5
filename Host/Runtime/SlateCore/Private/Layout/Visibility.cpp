/*
 * Defines the shared visibility constants and gives the name of a value for display.
 */
#include "Layout/Visibility.h"

const EVisibility EVisibility::Visible(EVisibility::VIS_Visible);
const EVisibility EVisibility::Collapsed(EVisibility::VIS_Collapsed);
const EVisibility EVisibility::Hidden(EVisibility::VIS_Hidden);
const EVisibility EVisibility::HitTestInvisible(EVisibility::VIS_HitTestInvisible);
const EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VIS_SelfHitTestInvisible);
const EVisibility EVisibility::All(EVisibility::VIS_All);

FString EVisibility::ToString() const
{
	// Compares the whole value, not single bits: HitTestInvisible is just the drawn bit, which
	// Visible and All contain too.
	switch (Value)
	{
	case VIS_Visible:
		return FString(TEXT("Visible"));
	case VIS_Collapsed:
		return FString(TEXT("Collapsed"));
	case VIS_Hidden:
		return FString(TEXT("Hidden"));
	case VIS_HitTestInvisible:
		return FString(TEXT("HitTestInvisible"));
	case VIS_SelfHitTestInvisible:
		return FString(TEXT("SelfHitTestInvisible"));
	case VIS_All:
		return FString(TEXT("All"));
	default:
		break;
	}
	// Reached only by a flag combination that matches none of the constants.
	return FString(TEXT("Unknown"));
}
