/*
 * Keeps an enum's table of names and values and answers lookups on it. SetEnums fills the table
 * and may append a hidden MAX entry; the searches then scan it from the front, so the first of
 * several matches wins. Most getters by name or value first find an index and then read the entry,
 * with INDEX_NONE standing for "not found" along the way. Metadata of a single enumerator lives in
 * the enum's own UField metadata, under a key that starts with the enumerator's short name.
 */
#include "UObject/Class.h"

namespace
{
	// "EEnum::E_X" -> "E_X"; names without a scope stay as they are.
	FString ShortNameOf(const FString& FullName)
	{
		// Searching from the end drops every scope at once: "A::B::C" becomes "C". The 2 is the
		// length of "::".
		const int32 ScopeEnd = FullName.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		return ScopeEnd == INDEX_NONE ? FullName : FullName.RightChop(ScopeEnd + 2);
	}

	// Only the CaseSensitive bit matters here; without it the comparison ignores case.
	bool NamesEqual(const FString& A, const FString& B, EGetByNameFlags Flags)
	{
		return A.Equals(B, (Flags & EGetByNameFlags::CaseSensitive) != EGetByNameFlags::None ? ESearchCase::CaseSensitive
																							: ESearchCase::IgnoreCase);
	}
} // namespace

// Replaces the whole table with a copy of InNames. Names and CppForm must be set before the MAX
// step, which reads both.
bool UEnum::SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags, bool bAddMaxKeyIfMissing)
{
	Names = InNames;
	CppForm = InCppForm;
	EnumFlags = InFlags;
	if (bAddMaxKeyIfMissing && !ContainsExistingMax())
	{
		// Named after the enum ("EEnum::EEnum_MAX"), one past the largest value.
		int64 MaxValue = -1;
		// Starting from -1 makes the hidden entry at least 0: values 0, 1 and 5 give 6, while an
		// empty table or one holding only -5 gives 0.
		for (const TPair<FName, int64>& Pair : Names)
		{
			MaxValue = Pair.Value > MaxValue ? Pair.Value : MaxValue;
		}
		// A regular enum gets the plain "EEnum_MAX", without the scope.
		const FString MaxName = GenerateFullEnumName(*(GetName() + TEXT("_MAX")));
		Names.Add(TPair<FName, int64>(FName(*MaxName), MaxValue + 1));
	}
	return true;
}

// Compares short names, with case. For "EEnum::MT_A" and "EEnum::MT_B" the prefix is "EEnum::MT",
// shortened to "MT", so a declared "MT_MAX" counts.
bool UEnum::ContainsExistingMax() const
{
	// A declared MAX, <Enum>_MAX or <Prefix>_MAX takes the place of the hidden entry.
	const FString Candidates[] = {TEXT("MAX"), GetName() + TEXT("_MAX"), ShortNameOf(GenerateEnumPrefix()) + TEXT("_MAX")};
	for (const TPair<FName, int64>& Pair : Names)
	{
		const FString ShortName = ShortNameOf(Pair.Key.ToString());
		for (const FString& Candidate : Candidates)
		{
			if (ShortName.Equals(Candidate, ESearchCase::CaseSensitive))
			{
				return true;
			}
		}
	}
	return false;
}

FString UEnum::GenerateFullEnumName(const TCHAR* InEnumName) const
{
	if (CppForm == ECppForm::Regular)
	{
		return FString(InEnumName);
	}
	return GetName() + TEXT("::") + InEnumName;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	if (!Names.IsValidIndex(Index))
	{
		return FString();
	}
	const FString FullName = Names[Index].Key.ToString();
	// Regular enums are registered without a scope, so their names are returned whole.
	return CppForm == ECppForm::Regular ? FullName : ShortNameOf(FullName);
}

// An unknown value becomes INDEX_NONE, which GetNameByIndex turns into an empty FName.
FName UEnum::GetNameByValue(int64 InValue) const
{
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	return GetNameStringByIndex(GetIndexByValue(InValue));
}

// Returns -1 for a bad index. An enumerator may really have the value -1, so check the index where
// the difference matters.
int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : (int64)INDEX_NONE;
}

// A None name counts as no name and returns without a warning. An enumerator spelled "None" must
// therefore be looked up by string or with its scope.
int32 UEnum::GetIndexByName(const FName InName, EGetByNameFlags Flags) const
{
	if (InName.IsNone())
	{
		return INDEX_NONE;
	}
	return GetIndexByNameString(InName.ToString(), Flags);
}

// Two passes, so that an exact match on a registered name anywhere in the table beats a short-name
// match on an earlier entry.
int32 UEnum::GetIndexByNameString(const FString& SearchString, EGetByNameFlags Flags) const
{
	if (SearchString.IsEmpty())
	{
		return INDEX_NONE;
	}
	// The full registered name first, then the short form of either side.
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (NamesEqual(Names[Index].Key.ToString(), SearchString, Flags))
		{
			return Index;
		}
	}
	const FString ShortSearch = ShortNameOf(SearchString);
	// The lengths differ only if a scope was cut off: "EEnum::E_X" has 10 characters, "E_X" has 3.
	const bool bSearchHasScope = ShortSearch.Len() != SearchString.Len();
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		const FString FullName = Names[Index].Key.ToString();
		const FString ShortName = ShortNameOf(FullName);
		// A scoped search must name this enum, so "EOther::E_X" finds nothing even if E_X exists.
		// The scope is compared without case whatever Flags say; the short name follows Flags.
		if (bSearchHasScope)
		{
			// "EEnum::E_X" against a registered "E_X" of a regular enum of that name.
			if (SearchString.StartsWith(GetName() + TEXT("::"), ESearchCase::IgnoreCase)
				&& NamesEqual(ShortName, ShortSearch, Flags))
			{
				return Index;
			}
		}
		else if (NamesEqual(ShortName, SearchString, Flags))
		{
			return Index;
		}
	}
	// Reached only after both passes fail; an empty search string has already returned silently.
	if ((Flags & EGetByNameFlags::ErrorIfNotFound) != EGetByNameFlags::None)
	{
		UE_LOG(LogClass, Warning, TEXT("Enum %s has no enumerator named %s"), *GetName(), *SearchString);
	}
	return INDEX_NONE;
}

// Enumerators may share a value. With A = 1 and B = 1, looking up 1 gives the index of A.
int32 UEnum::GetIndexByValue(int64 InValue) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == InValue)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName, EGetByNameFlags Flags) const
{
	const int32 Index = GetIndexByName(InName, Flags);
	return Index == INDEX_NONE ? (int64)INDEX_NONE : Names[Index].Value;
}

int64 UEnum::GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags) const
{
	const int32 Index = GetIndexByNameString(SearchString, Flags);
	return Index == INDEX_NONE ? (int64)INDEX_NONE : Names[Index].Value;
}

// Starts from the first entry, so an all-negative enum is right: -5 and -3 give -3. A hidden MAX
// entry is part of the table and counts too.
int64 UEnum::GetMaxEnumValue() const
{
	if (Names.Num() == 0)
	{
		return 0;
	}
	int64 MaxValue = Names[0].Value;
	for (const TPair<FName, int64>& Pair : Names)
	{
		MaxValue = Pair.Value > MaxValue ? Pair.Value : MaxValue;
	}
	return MaxValue;
}

// The value of the hidden MAX entry is accepted as well.
bool UEnum::IsValidEnumValue(int64 InValue) const
{
	return GetIndexByValue(InValue) != INDEX_NONE;
}

bool UEnum::IsValidEnumName(FName InName) const
{
	return GetIndexByName(InName) != INDEX_NONE;
}

FText UEnum::GetDisplayNameTextByIndex(int32 NameIndex) const
{
	if (!Names.IsValidIndex(NameIndex))
	{
		return FText();
	}
	// An empty DisplayName is treated like a missing one and falls back to the name split into
	// words.
	const FString DisplayName = GetMetaData(TEXT("DisplayName"), NameIndex);
	if (!DisplayName.IsEmpty())
	{
		return FText::FromString(DisplayName);
	}
	return FText::FromString(FName::NameToDisplayString(GetNameStringByIndex(NameIndex), false));
}

FText UEnum::GetDisplayNameTextByValue(int64 Value) const
{
	return GetDisplayNameTextByIndex(GetIndexByValue(Value));
}

FText UEnum::GetToolTipTextByIndex(int32 NameIndex) const
{
	FString ToolTip = GetMetaData(TEXT("ToolTip"), NameIndex);
	if (ToolTip.ReplaceInline(TEXT("@see"), TEXT("See:")) > 0)
	{
		ToolTip.TrimEndInline();
	}
	return FText::FromString(ToolTip);
}

// INDEX_NONE addresses the enum itself. A valid index addresses one enumerator, with keys such as
// "E_X.ToolTip"; the set, remove and has methods must build the key the same way.
FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex, bool bAllowRemap) const
{
	(void)bAllowRemap;
	if (NameIndex == INDEX_NONE)
	{
		return UField::GetMetaData(Key);
	}
	if (!Names.IsValidIndex(NameIndex))
	{
		return FString();
	}
	return UField::GetMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
}

// An index outside the table, other than INDEX_NONE, is ignored without a message.
void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	if (NameIndex == INDEX_NONE)
	{
		UField::SetMetaData(Key, InValue);
	}
	else if (Names.IsValidIndex(NameIndex))
	{
		UField::SetMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key), InValue);
	}
}

void UEnum::RemoveMetaData(const TCHAR* Key, int32 NameIndex)
{
	if (NameIndex == INDEX_NONE)
	{
		UField::RemoveMetaData(Key);
	}
	else if (Names.IsValidIndex(NameIndex))
	{
		UField::RemoveMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
	}
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::HasMetaData(Key);
	}
	return Names.IsValidIndex(NameIndex) && UField::HasMetaData(*(GetNameStringByIndex(NameIndex) + TEXT(".") + Key));
}

FString UEnum::GenerateEnumPrefix() const
{
	// The longest common start of the registered names, cut back to before its last '_'; the enum's
	// own name when the names share no such prefix.
	FString Prefix;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		const FString Name = Names[Index].Key.ToString();
		if (Index == 0)
		{
			Prefix = Name;
			continue;
		}
		int32 Common = 0;
		while (Common < Prefix.Len() && Common < Name.Len() && Prefix[Common] == Name[Common])
		{
			++Common;
		}
		// Shrinks with each name: "E_Red" and "E_Rust" leave "E_R", which the cut at '_' turns
		// into "E".
		Prefix.LeftInline(Common);
	}
	const int32 Underscore = Prefix.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	// A '_' at position 0 would leave nothing before it, so it counts as no prefix. "Red" and
	// "Rust" share "R" but have no '_', so the enum's name is used.
	if (Underscore > 0)
	{
		Prefix.LeftInline(Underscore);
	}
	else
	{
		Prefix.Empty();
	}
	return Prefix.IsEmpty() ? GetName() : Prefix;
}
