// FSlateFontInfo: which font a text widget draws with. The host draws nothing, so a font is a
// typeface name and a size that a drawing of the panel can report.
#pragma once

#include "CoreMinimal.h"

struct SLATECORE_API FSlateFontInfo
{
	// The typeface within the font family ("Regular", "Bold", "Italic", ...).
	FName TypefaceFontName;

	// The size in points.
	int32 Size = 24;

	FSlateFontInfo();
	FSlateFontInfo(FName InTypefaceFontName, int32 InSize);

	bool HasValidFont() const
	{
		return !TypefaceFontName.IsNone() && Size > 0;
	}

	bool IsIdenticalTo(const FSlateFontInfo& Other) const
	{
		return TypefaceFontName == Other.TypefaceFontName && Size == Other.Size;
	}

	bool operator==(const FSlateFontInfo& Other) const
	{
		return IsIdenticalTo(Other);
	}

	bool operator!=(const FSlateFontInfo& Other) const
	{
		return !IsIdenticalTo(Other);
	}
};
