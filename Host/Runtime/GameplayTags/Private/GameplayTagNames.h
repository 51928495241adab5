// The hierarchy of tag names: "Spawn.Type.Square" is below "Spawn.Type", which is below "Spawn".
// Letters compare ignoring case, as names do.
#pragma once

#include "CoreMinimal.h"

namespace GameplayTagNames
{
	/** True when Name is Ancestor or lies below it ("A.B" is below "A"; "AB" is not). False when either is None. */
	bool IsSelfOrBelow(const FName& Name, const FName& Ancestor);

	/** The name one level up ("A.B" for "A.B.C"); None for a top-level name or None. */
	FName GetParentName(const FName& Name);

	/** Number of leading segments the names share ("A.B.C", "A.B.D": 2). */
	int32 CountSharedSegments(const FName& First, const FName& Second);

	/**
	 * A double-quoted text read from just after its opening quote, with \" and \\ (and the other C
	 * escapes) decoded: the form of a tag name in import text and of a value in a config row.
	 * Returns the position after the closing quote; null when that quote is missing.
	 */
	const TCHAR* ReadQuotedText(const TCHAR* AfterOpeningQuote, FString& OutText);
} // namespace GameplayTagNames
