// Values and property lines as the writer exports them: each value that differs from the archetype's,
// by the property's own text export, object references relative to the level.
#pragma once

#include "LevelTextFormat.h"

#include "Templates/Function.h"

#include <string_view>

namespace LevelTextFormat
{
	// One property line the writer produces for an object, without indent.
	struct FPropertyLine
	{
		const FProperty* Property = nullptr;
		int32 Index = INDEX_NONE;
		FString Text;
	};
	// The lines of every value of Object that differs from its archetype, in property order.
	void ExportPropertyLines(const UObject* Object, FFormatCache& Cache, TArray<FPropertyLine>& OutLines);
	// The same lines appended to Out, each indented to Depth and ended with LineEnd.
	void AppendPropertyLines(const UObject* Object, FFormatCache& Cache, ELevelDepth Depth, const FString& LineEnd, FString& Out);
	// The same lines, each handed to Visit (without indent or line end) as soon as it is made.
	void VisitPropertyLines(const UObject* Object, FFormatCache& Cache, TFunctionRef<void(std::string_view)> Visit);
	// A line's text as read, without indent or line end.
	struct FLineText
	{
		const TCHAR* Text = nullptr;
		int32 Len = 0;
	};
	// Whether those lines are Lines, character for character and in order: each compared as it is
	// made, the line starts without being written out, stopping at the first that differs.
	bool PropertyLinesEqual(const UObject* Object, FFormatCache& Cache, const TArray<FLineText>& Lines);
	// The value of one property (or element Index) as text; false when the element does not exist.
	bool ExportValue(const UObject* Object, const FProperty* Property, int32 Index, FString& OutText);
	// The whole value of one property as text: every element of a fixed-size array, an array with
	// its length. Two values export the same exactly when they are equal.
	void ExportWholeValue(const UObject* Object, const FProperty* Property, FString& OutText);
	// "Name=" or "Name(Index)=", the start of a property line.
	void AppendLineStart(const FFormatCache::FPortableProperty& Entry, int32 Index, FString& Out);
} // namespace LevelTextFormat
