/*
 * Answers questions about dotted names from their text alone, with no lookup. Ancestry and shared
 * depth are found by comparing characters in place; a parent is found by cutting at the last dot.
 * Each function deals with None before it touches the text.
 */
#include "GameplayTagNames.h"

#include "Misc/Char.h"
#include "Misc/CString.h"

namespace GameplayTagNames
{
	bool IsSelfOrBelow(const FName& Name, const FName& Ancestor)
	{
		if (Name.IsNone() || Ancestor.IsNone())
		{
			return false;
		}
		if (Name == Ancestor)
		{
			return true;
		}
		const TCHAR* NameText = Name.GetPlainNameCStr();
		const TCHAR* AncestorText = Ancestor.GetPlainNameCStr();
		const int32 AncestorLength = FCString::Strlen(AncestorText);
		// The length test comes first so that the index lies inside the name. For "AB" against "A"
		// the character there is 'B', not a dot.
		return FCString::Strlen(NameText) > AncestorLength && NameText[AncestorLength] == TEXT('.')
			&& FCString::Strnicmp(NameText, AncestorText, AncestorLength) == 0;
	}

	FName GetParentName(const FName& Name)
	{
		if (Name.IsNone())
		{
			return NAME_None;
		}
		const TCHAR* Text = Name.GetPlainNameCStr();
		int32 LastDot = INDEX_NONE;
		for (int32 Index = 0; Text[Index]; ++Index)
		{
			if (Text[Index] == TEXT('.'))
			{
				LastDot = Index;
			}
		}
		// Without a dot LastDot is still -1, so a top-level name gives None.
		return LastDot > 0 ? FName(LastDot, Text) : FName(NAME_None);
	}

	int32 CountSharedSegments(const FName& First, const FName& Second)
	{
		if (First.IsNone() || Second.IsNone())
		{
			return 0;
		}
		const TCHAR* A = First.GetPlainNameCStr();
		const TCHAR* B = Second.GetPlainNameCStr();
		int32 Shared = 0;
		for (int32 Index = 0;; ++Index)
		{
			const bool bIsEndOfA = A[Index] == 0 || A[Index] == TEXT('.');
			const bool bIsEndOfB = B[Index] == 0 || B[Index] == TEXT('.');
			// For "A.BC" and "A.B" only the second ends at index 3, so the count stays 1.
			if (bIsEndOfA || bIsEndOfB)
			{
				// A segment counts only when it ends in both names at the same place.
				if (!(bIsEndOfA && bIsEndOfB))
				{
					return Shared;
				}
				++Shared;
				if (A[Index] == 0 || B[Index] == 0)
				{
					return Shared;
				}
				continue;
			}
			if (FChar::ToLower(A[Index]) != FChar::ToLower(B[Index]))
			{
				return Shared;
			}
		}
	}
} // namespace GameplayTagNames
