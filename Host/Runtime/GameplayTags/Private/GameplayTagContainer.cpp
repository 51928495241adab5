/*
 * Answers hierarchy questions about tags by working on their names, and builds the container
 * queries on top of those answers. A single tag hands its comparisons to the GameplayTagNames
 * helpers and asks the manager just for lookups by name, when a tag is requested or imported from
 * text. Containers keep a flat array, so a query walks it tag by tag and derives parents on the
 * spot; no cached parent list has to be kept in step with edits. AddTag refuses empty and
 * duplicate tags, while AddTagFast and text import can let them in, so the other methods have to
 * cope with both.
 */
#include "GameplayTagContainer.h"

#include "GameplayTagNames.h"
#include "GameplayTagsManager.h"
#include "Misc/Char.h"

DEFINE_LOG_CATEGORY(LogGameplayTags);

const FGameplayTag FGameplayTag::EmptyTag;
const FGameplayTagContainer FGameplayTagContainer::EmptyContainer;

// =============================================================================================
// FGameplayTag
// =============================================================================================
FGameplayTag::FGameplayTag(const FName& InTagName)
	: TagName(InTagName)
{
}

// Goes through Get(), so the first request in a run can trigger building the manager and its
// dictionary.
FGameplayTag FGameplayTag::RequestGameplayTag(const FName& TagName, bool ErrorIfNotFound)
{
	return UGameplayTagsManager::Get().RequestGameplayTag(TagName, ErrorIfNotFound);
}

bool FGameplayTag::MatchesTag(const FGameplayTag& TagToCheck) const
{
	return GameplayTagNames::IsSelfOrBelow(TagName, TagToCheck.TagName);
}

int32 FGameplayTag::MatchesTagDepth(const FGameplayTag& TagToCheck) const
{
	return GameplayTagNames::CountSharedSegments(TagName, TagToCheck.TagName);
}

bool FGameplayTag::MatchesAny(const FGameplayTagContainer& ContainerToCheck) const
{
	for (const FGameplayTag& Tag : ContainerToCheck)
	{
		if (MatchesTag(Tag))
		{
			return true;
		}
	}
	return false;
}

// The question is turned round and asked of the container; HasTagExact rejects the empty tag, so
// an empty tag gives false here too.
bool FGameplayTag::MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
	return ContainerToCheck.HasTagExact(*this);
}

FGameplayTagContainer FGameplayTag::GetSingleTagContainer() const
{
	return FGameplayTagContainer(*this);
}

// Makes the parent straight from the name with the protected constructor, without a dictionary
// lookup. Parents can thus be walked even for an imported tag the project does not list.
FGameplayTag FGameplayTag::RequestDirectParent() const
{
	return FGameplayTag(GameplayTagNames::GetParentName(TagName));
}

// Climbs from the tag itself to the top level: "A.B.C" gives "A.B.C", "A.B", "A" in that order.
// AddTagFast is enough because the loop condition stops at the empty tag and each step yields a
// different, shorter name.
FGameplayTagContainer FGameplayTag::GetGameplayTagParents() const
{
	FGameplayTagContainer Parents;
	for (FGameplayTag Tag = *this; Tag.IsValid(); Tag = Tag.RequestDirectParent())
	{
		Parents.AddTagFast(Tag);
	}
	return Parents;
}

namespace
{
	// The terminating zero must count as an end, or the scan in ReadName would run past the text.
	// Comma and parentheses end a name so that one inside a list stops in the right place:
	// "A.B,C.D" reads as "A.B".
	bool IsBareNameEnd(TCHAR Char)
	{
		return Char == 0 || FChar::IsWhitespace(Char) || Char == TEXT(',') || Char == TEXT(')') || Char == TEXT('(');
	}
} // namespace

// Works on a local cursor and writes TagName and Buffer together at the very end. Every false
// return therefore leaves both untouched, which lets the generic struct import start again from
// the same position.
bool FGameplayTag::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	(void)PortFlags, (void)Parent, (void)ErrorText;
	auto SkipWhitespace = [](const TCHAR* Cursor) {
		while (FChar::IsWhitespace(*Cursor))
		{
			++Cursor;
		}
		return Cursor;
	};
	// A quoted or bare name at Cursor; null when there is none.
	auto ReadName = [](const TCHAR* Cursor, FString& OutName) -> const TCHAR* {
		if (*Cursor == TEXT('"'))
		{
			return GameplayTagNames::ReadQuotedText(Cursor + 1, OutName);
		}
		const TCHAR* Start = Cursor;
		while (!IsBareNameEnd(*Cursor))
		{
			++Cursor;
		}
		if (Cursor == Start)
		{
			return nullptr;
		}
		OutName = FString(int32(Cursor - Start), Start);
		return Cursor;
	};

	const TCHAR* Cursor = SkipWhitespace(Buffer);
	FString Name;
	if (*Cursor == TEXT('('))
	{
		// The struct form "(TagName="A.B")"; anything else goes to the generic struct import.
		static const TCHAR MemberName[] = TEXT("TagName");
		// The array count includes the terminating zero, hence the minus one: 8 - 1 = 7 characters
		// to compare.
		const int32 MemberLength = int32(UE_ARRAY_COUNT(MemberName) - 1);
		Cursor = SkipWhitespace(Cursor + 1);
		if (FCString::Strnicmp(Cursor, MemberName, MemberLength) != 0)
		{
			return false;
		}
		Cursor = SkipWhitespace(Cursor + MemberLength);
		// The comparison above checks a prefix, so requiring '=' here also turns away longer
		// member names that begin with the same letters.
		if (*Cursor != TEXT('='))
		{
			return false;
		}
		Cursor = ReadName(SkipWhitespace(Cursor + 1), Name);
		if (!Cursor)
		{
			return false;
		}
		Cursor = SkipWhitespace(Cursor);
		if (*Cursor != TEXT(')'))
		{
			return false;
		}
		++Cursor;
	}
	else
	{
		Cursor = ReadName(Cursor, Name);
		if (!Cursor)
		{
			return false;
		}
	}

	// An FName cannot hold a text this long, so the length is checked before one is constructed.
	if (Name.Len() >= NAME_SIZE)
	{
		return false; // no name; the member syntax says why
	}
	// A tag the project lists takes the dictionary's spelling, as the engine's import does.
	const FName Imported(*Name);
	// Passing false keeps an unlisted name from being logged. Such a name is still imported as
	// written rather than dropped, so a tag read from text may be one the dictionary does not
	// have.
	const FGameplayTag Known = UGameplayTagsManager::Get().RequestGameplayTag(Imported, false);
	TagName = Known.IsValid() ? Known.GetTagName() : Imported;
	Buffer = Cursor;
	return true;
}

// =============================================================================================
// FGameplayTagContainer
// =============================================================================================
namespace
{
	// The tags that pass Keep, in their order.
	template <typename TPredicate>
	FGameplayTagContainer TagsWhere(const TArray<FGameplayTag>& Tags, TPredicate Keep)
	{
		// AddTagFast copies without checks, so duplicates in the source survive filtering.
		FGameplayTagContainer Result;
		for (const FGameplayTag& Tag : Tags)
		{
			if (Keep(Tag))
			{
				Result.AddTagFast(Tag);
			}
		}
		return Result;
	}
} // namespace

FGameplayTagContainer::FGameplayTagContainer(const FGameplayTag& Tag)
{
	AddTag(Tag);
}

// The count is compared first, but is not enough alone: {A, B} against {A, A} has equal counts and
// passes the first direction, and fails the second because {A, A} lacks B.
bool FGameplayTagContainer::operator==(const FGameplayTagContainer& Other) const
{
	// Both ways, so that duplicates (which text import can bring in) cannot make it one-sided.
	return GameplayTags.Num() == Other.GameplayTags.Num() && HasAllExact(Other) && Other.HasAllExact(*this);
}

bool FGameplayTagContainer::HasTag(const FGameplayTag& TagToCheck) const
{
	if (!TagToCheck.IsValid())
	{
		return false;
	}
	for (const FGameplayTag& Tag : GameplayTags)
	{
		// The stored tag is the one asked, as it must be the child: "A.1" satisfies a check for
		// "A", not the reverse.
		if (Tag.MatchesTag(TagToCheck))
		{
			return true;
		}
	}
	return false;
}

bool FGameplayTagContainer::HasTagExact(const FGameplayTag& TagToCheck) const
{
	return TagToCheck.IsValid() && GameplayTags.Contains(TagToCheck);
}

bool FGameplayTagContainer::HasAny(const FGameplayTagContainer& ContainerToCheck) const
{
	return ContainerToCheck.GameplayTags.ContainsByPredicate([this](const FGameplayTag& Tag) { return HasTag(Tag); });
}

bool FGameplayTagContainer::HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const
{
	return ContainerToCheck.GameplayTags.ContainsByPredicate([this](const FGameplayTag& Tag) { return HasTagExact(Tag); });
}

// Searches for a counterexample and stops at the first tag that is missing; an empty argument has
// none, so the result is true.
bool FGameplayTagContainer::HasAll(const FGameplayTagContainer& ContainerToCheck) const
{
	return !ContainerToCheck.GameplayTags.ContainsByPredicate([this](const FGameplayTag& Tag) { return !HasTag(Tag); });
}

bool FGameplayTagContainer::HasAllExact(const FGameplayTagContainer& ContainerToCheck) const
{
	return !ContainerToCheck.GameplayTags.ContainsByPredicate([this](const FGameplayTag& Tag) { return !HasTagExact(Tag); });
}

FGameplayTagContainer FGameplayTagContainer::GetGameplayTagParents() const
{
	FGameplayTagContainer Result;
	for (const FGameplayTag& Tag : GameplayTags)
	{
		for (FGameplayTag Parent = Tag; Parent.IsValid(); Parent = Parent.RequestDirectParent())
		{
			// AddTag rather than AddTagFast, since siblings share parents: {"A.1", "A.2"} gives
			// "A.1", "A", "A.2", with the second "A" skipped.
			Result.AddTag(Parent);
		}
	}
	return Result;
}

// Direction matters: {"A.1", "B"} filtered by {"A"} keeps "A.1", but {"A"} filtered by {"A.1"}
// keeps nothing.
FGameplayTagContainer FGameplayTagContainer::Filter(const FGameplayTagContainer& OtherContainer) const
{
	return TagsWhere(GameplayTags, [&OtherContainer](const FGameplayTag& Tag) { return Tag.MatchesAny(OtherContainer); });
}

FGameplayTagContainer FGameplayTagContainer::FilterExact(const FGameplayTagContainer& OtherContainer) const
{
	return TagsWhere(GameplayTags, [&OtherContainer](const FGameplayTag& Tag) { return Tag.MatchesAnyExact(OtherContainer); });
}

void FGameplayTagContainer::AppendTags(const FGameplayTagContainer& Other)
{
	// Reserves for the case of no overlap, so the loop never has to reallocate.
	GameplayTags.Reserve(GameplayTags.Num() + Other.GameplayTags.Num());
	for (const FGameplayTag& Tag : Other.GameplayTags)
	{
		AddTag(Tag);
	}
}

void FGameplayTagContainer::AppendMatchingTags(const FGameplayTagContainer& OtherA, const FGameplayTagContainer& OtherB)
{
	for (const FGameplayTag& Tag : OtherA.GameplayTags)
	{
		if (Tag.MatchesAny(OtherB))
		{
			AddTag(Tag);
		}
	}
}

void FGameplayTagContainer::AddTag(const FGameplayTag& TagToAdd)
{
	if (TagToAdd.IsValid())
	{
		GameplayTags.AddUnique(TagToAdd);
	}
}

void FGameplayTagContainer::AddTagFast(const FGameplayTag& TagToAdd)
{
	GameplayTags.Add(TagToAdd);
}

// The exact check must come before HasTag, which is also true for the tag itself and would turn
// "already here" into false. Adding "A.1" to {"A", "B"} removes "A" and gives {"B", "A.1"}; adding
// "A" to {"A.1"} changes nothing.
bool FGameplayTagContainer::AddLeafTag(const FGameplayTag& TagToAdd)
{
	if (!TagToAdd.IsValid())
	{
		return false;
	}
	if (HasTagExact(TagToAdd))
	{
		return true;
	}
	if (HasTag(TagToAdd))
	{
		// TagToAdd is the parent of a tag here: it is not a leaf.
		return false;
	}
	for (FGameplayTag Parent = TagToAdd.RequestDirectParent(); Parent.IsValid(); Parent = Parent.RequestDirectParent())
	{
		GameplayTags.RemoveSingle(Parent);
	}
	GameplayTags.Add(TagToAdd);
	return true;
}

bool FGameplayTagContainer::RemoveTag(const FGameplayTag& TagToRemove, bool bDeferParentTags)
{
	(void)bDeferParentTags;
	// RemoveSingle takes out one occurrence and keeps the remaining tags in order.
	return GameplayTags.RemoveSingle(TagToRemove) > 0;
}

void FGameplayTagContainer::RemoveTags(const FGameplayTagContainer& TagsToRemove)
{
	for (const FGameplayTag& Tag : TagsToRemove.GameplayTags)
	{
		GameplayTags.RemoveSingle(Tag);
	}
}

void FGameplayTagContainer::Reset(int32 Slack)
{
	GameplayTags.Reset(Slack);
}

FString FGameplayTagContainer::ToString() const
{
	// The struct's own export text, every member written: the form config files and level files use.
	FString Result = TEXT("(GameplayTags=(");
	for (int32 Index = 0; Index < GameplayTags.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT(",");
		}
		if (GameplayTags[Index].IsValid())
		{
			Result += TEXT("(TagName=\"");
			// Escaping keeps a quote or backslash in a name from breaking the quoted text when it
			// is read back.
			Result += GameplayTags[Index].ToString().ReplaceCharWithEscapedChar();
			Result += TEXT("\")");
		}
		else
		{
			// An empty tag still gets its own entry, so the number and positions of the elements
			// are preserved.
			Result += TEXT("()");
		}
	}
	Result += TEXT("))");
	return Result;
}

// Meant for reading rather than import: names are not escaped even with bQuoted, and an empty tag
// appears as None.
FString FGameplayTagContainer::ToStringSimple(bool bQuoted) const
{
	FString Result;
	for (int32 Index = 0; Index < GameplayTags.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT(", ");
		}
		if (bQuoted)
		{
			Result += TEXT("\"");
		}
		Result += GameplayTags[Index].ToString();
		if (bQuoted)
		{
			Result += TEXT("\"");
		}
	}
	return Result;
}
