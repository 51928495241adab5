/*
 * Treats a tag name as text cut into segments by dots and answers hierarchy questions by scanning
 * that text, with no lookup in a tag table. The three functions on names test for None first, then
 * copy the text into stack buffers. The quoted-text reader works apart from them, on a
 * null-terminated cursor that it advances and hands back.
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
		TCHAR NameText[FName::StringBufferSize];
		TCHAR AncestorText[FName::StringBufferSize];
		const int32 NameLength = int32(Name.ToString(NameText));
		const int32 AncestorLength = int32(Ancestor.ToString(AncestorText));
		// The length test comes first, so that NameText[AncestorLength] lies inside the name. For
		// "A.B" and "A", 3 > 1, index 1 holds the dot, and one letter is compared; "AB" fails at
		// the dot.
		return NameLength > AncestorLength && NameText[AncestorLength] == TEXT('.')
			&& FCString::Strnicmp(NameText, AncestorText, AncestorLength) == 0;
	}

	FName GetParentName(const FName& Name)
	{
		if (Name.IsNone())
		{
			return NAME_None;
		}
		TCHAR Text[FName::StringBufferSize];
		Name.ToString(Text);
		int32 LastDot = INDEX_NONE;
		for (int32 Index = 0; Text[Index]; ++Index)
		{
			if (Text[Index] == TEXT('.'))
			{
				LastDot = Index;
			}
		}
		// "A.B.C" has its last dot at 3, which gives "A.B". A dot at 0 leaves no text before it,
		// so ".A" gives None.
		return LastDot > 0 ? FName(LastDot, Text) : FName(NAME_None);
	}

	int32 CountSharedSegments(const FName& First, const FName& Second)
	{
		if (First.IsNone() || Second.IsNone())
		{
			return 0;
		}
		TCHAR A[FName::StringBufferSize];
		TCHAR B[FName::StringBufferSize];
		First.ToString(A);
		Second.ToString(B);
		int32 Shared = 0;
		for (int32 Index = 0;; ++Index)
		{
			const bool bIsEndOfA = A[Index] == 0 || A[Index] == TEXT('.');
			const bool bIsEndOfB = B[Index] == 0 || B[Index] == TEXT('.');
			// For "A.B" and "A.BC", both end a segment at index 1, which counts one; at index 3
			// only the first ends, so the result stays 1.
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

	const TCHAR* ReadQuotedText(const TCHAR* AfterOpeningQuote, FString& OutText)
	{
		FString Raw;
		const TCHAR* Cursor = AfterOpeningQuote;
		for (; *Cursor && *Cursor != TEXT('"'); ++Cursor)
		{
			// The backslash and the character after it are copied as a pair, so an escaped quote
			// does not end the loop. Testing Cursor[1] keeps a final backslash from moving the
			// cursor past the terminator.
			if (*Cursor == TEXT('\\') && Cursor[1])
			{
				Raw.AppendChar(*Cursor++);
			}
			Raw.AppendChar(*Cursor);
		}
		if (*Cursor != TEXT('"'))
		{
			return nullptr;
		}
		// Decoding waits until the closing quote is found, so OutText is untouched on failure.
		OutText = Raw.ReplaceEscapedCharWithChar();
		return Cursor + 1;
	}
} // namespace GameplayTagNames
