/*
 * Keeps the process-wide dictionary of gameplay tags and answers lookups against it. The first
 * Get() creates the manager and fills TagMap: first the tags registered from code, then the rows
 * of DefaultGameplayTags.ini, then those of the files in Config/Tags. Both sources are checked by
 * IsValidGameplayTagString and stored by AddTagToDictionary, which also creates the parent tags.
 * NativeTags is kept apart from TagMap because a reload empties the map and has to replay them.
 * MissingTagNames remembers which failed lookups were already logged.
 */
#include "GameplayTagsManager.h"

#include "GameplayTagNames.h"
#include "GameplayTagsConfig.h"
#include "Misc/Char.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"

UGameplayTagsManager* UGameplayTagsManager::SingletonManager = nullptr;

namespace
{
	// Stored as the source of tags registered from code, where a config tag has its file name.
	const TCHAR* const NativeSourceName = TEXT("Native");
	const TCHAR* const DefaultTagListFile = TEXT("DefaultGameplayTags.ini");
	// Characters a tag name never holds, beside whitespace and control characters.
	const TCHAR* const InvalidTagCharacters = TEXT("\"',");
} // namespace

UGameplayTagsManager::UGameplayTagsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UGameplayTagsManager& UGameplayTagsManager::Get()
{
	if (!SingletonManager)
	{
		// The pointer is set before the tree is built, so a call to Get() made during loading
		// returns this object instead of creating a second one.
		SingletonManager = NewObject<UGameplayTagsManager>(GetTransientPackage(), NAME_None);
		// Nothing else is sure to reference the object, so it is rooted against garbage collection
		// until ResetManager.
		SingletonManager->AddToRoot();
		SingletonManager->ConstructGameplayTagTree();
	}
	return *SingletonManager;
}

void UGameplayTagsManager::ResetManager()
{
	if (!SingletonManager)
	{
		return;
	}
	// The pointer is cleared first, so the next Get() builds a fresh manager. Native tags are
	// dropped as well and must be registered again, and references returned by earlier Get() calls
	// must no longer be used.
	UGameplayTagsManager* Manager = SingletonManager;
	SingletonManager = nullptr;
	Manager->TagMap.Empty();
	Manager->NativeTags.Empty();
	Manager->MissingTagNames.Empty();
	Manager->RemoveFromRoot();
	Manager->MarkPendingKill();
}

// ---------------------------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------------------------
FGameplayTag UGameplayTagsManager::RequestGameplayTag(FName TagName, bool ErrorIfNotFound) const
{
	// None means "no tag" and is answered without a warning, even with ErrorIfNotFound.
	if (TagName.IsNone())
	{
		return FGameplayTag();
	}
	if (const FGameplayTagDictionaryEntry* Entry = TagMap.Find(TagName))
	{
		return Entry->Tag;
	}
	if (ErrorIfNotFound)
	{
		// Each missing name is warned about once, so a lookup repeated every frame does not flood
		// the log. Reloading or destroying the tree clears the record.
		bool bIsAlreadyReported = false;
		MissingTagNames.Add(TagName, &bIsAlreadyReported);
		if (!bIsAlreadyReported)
		{
			UE_LOG(LogGameplayTags, Warning,
				TEXT("Requested Gameplay Tag %s was not found, tags must be added to Config/DefaultGameplayTags.ini"),
				*TagName.ToString());
		}
	}
	return FGameplayTag();
}

void UGameplayTagsManager::RequestGameplayTagContainer(const TArray<FString>& TagStrings,
	FGameplayTagContainer& OutTagsContainer, bool bErrorIfNotFound) const
{
	for (const FString& TagString : TagStrings)
	{
		// Trimming lets " A.B" find A.B. A name that is not found reaches AddTag as an empty tag;
		// the flag decides only whether it is logged.
		const FGameplayTag Tag = RequestGameplayTag(FName(*TagString.TrimStartAndEnd()), bErrorIfNotFound);
		OutTagsContainer.AddTag(Tag);
	}
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagParents(const FGameplayTag& GameplayTag) const
{
	return GameplayTag.GetGameplayTagParents();
}

FGameplayTag UGameplayTagsManager::RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const
{
	return GameplayTag.RequestDirectParent();
}

FGameplayTagContainer UGameplayTagsManager::RequestGameplayTagChildren(const FGameplayTag& GameplayTag) const
{
	TArray<FGameplayTag> Children;
	// TagMap has no index by parent, so this walks the whole dictionary. The tag itself passes
	// IsSelfOrBelow and has to be excluded by name.
	for (const auto& Pair : TagMap)
	{
		if (Pair.Key != GameplayTag.GetTagName() && GameplayTagNames::IsSelfOrBelow(Pair.Key, GameplayTag.GetTagName()))
		{
			Children.Add(Pair.Value.Tag);
		}
	}
	// Map order depends on insertion history; sorting makes the result repeatable.
	Children.Sort();
	return FGameplayTagContainer::CreateFromArray(Children);
}

void UGameplayTagsManager::RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const
{
	TArray<FGameplayTag> Tags;
	for (const auto& Pair : TagMap)
	{
		// With only Spawn.Type.Square listed, the full result has three tags (Spawn, Spawn.Type
		// and the listed one), the filtered result just the last.
		if (!OnlyIncludeDictionaryTags || Pair.Value.bIsExplicit)
		{
			Tags.Add(Pair.Value.Tag);
		}
	}
	Tags.Sort();
	// Appends, so tags the caller already had in the container stay.
	TagContainer.AppendTags(FGameplayTagContainer::CreateFromArray(Tags));
}

bool UGameplayTagsManager::IsDictionaryTag(FName TagName) const
{
	const FGameplayTagDictionaryEntry* Entry = TagMap.Find(TagName);
	// False for a parent that exists only because a child was listed, although RequestGameplayTag
	// finds it.
	return Entry && Entry->bIsExplicit;
}

int32 UGameplayTagsManager::GameplayTagsMatchDepth(const FGameplayTag& GameplayTagOne, const FGameplayTag& GameplayTagTwo) const
{
	return GameplayTagOne.MatchesTagDepth(GameplayTagTwo);
}

#if WITH_EDITOR
bool UGameplayTagsManager::GetTagEditorData(FName TagName, FString& OutComment, FName& OutTagSource,
	bool& bOutIsTagExplicit, bool& bOutIsRestrictedTag, bool& bOutAllowNonRestrictedChildren) const
{
	// Restricted tags are not modelled, so these two are false in every case. For an unknown tag
	// the other outputs are left as they were.
	bOutIsRestrictedTag = false;
	bOutAllowNonRestrictedChildren = false;
	const FGameplayTagDictionaryEntry* Entry = TagMap.Find(TagName);
	if (!Entry)
	{
		return false;
	}
	OutComment = Entry->DevComment;
	OutTagSource = Entry->SourceName;
	bOutIsTagExplicit = Entry->bIsExplicit;
	return true;
}
#endif

// ---------------------------------------------------------------------------------------------
// Tag names
// ---------------------------------------------------------------------------------------------
bool UGameplayTagsManager::IsValidGameplayTagString(const FString& TagString, FText* OutError, FString* OutFixedString)
{
	// Repairs go on after the first failure, so one pass yields both the first reason and a full
	// suggestion. " .A,B..C. " fails for its outer spaces and is repaired step by step to "A_B.C".
	// Input made only of dots or spaces is repaired to an empty string.
	FString Fixed = TagString;
	FString FirstError;
	const auto Fail = [&FirstError](const FString& Why)
	{
		if (FirstError.IsEmpty())
		{
			FirstError = Why;
		}
	};

	if (Fixed.IsEmpty())
	{
		Fail(TEXT("Tag is empty"));
	}
	if (!Fixed.IsEmpty() && (FChar::IsWhitespace(Fixed[0]) || FChar::IsWhitespace(Fixed[Fixed.Len() - 1])))
	{
		Fail(TEXT("Tag starts or ends with a space"));
		// Trimmed before the character check, which would otherwise turn the outer spaces into
		// underscores.
		Fixed.TrimStartAndEndInline();
	}
	FString BadCharacters;
	for (TCHAR& Char : Fixed)
	{
		const bool bIsControl = uint8(Char) < 0x20 || Char == 0x7F;
		if (bIsControl || FChar::IsWhitespace(Char) || FCString::Strchr(InvalidTagCharacters, Char))
		{
			// Control characters are shown as '?' to keep the message printable.
			const FString Shown = FString::Chr(bIsControl ? TEXT('?') : Char);
			if (!BadCharacters.Contains(Shown, ESearchCase::CaseSensitive))
			{
				BadCharacters += Shown;
			}
			Char = TEXT('_');
		}
	}
	if (!BadCharacters.IsEmpty())
	{
		Fail(FString::Printf(TEXT("Tag has invalid characters (%s); spaces, commas and quotes are not allowed"), *BadCharacters));
	}
	if (Fixed.StartsWith(TEXT(".")))
	{
		Fail(TEXT("Tag starts with ."));
		while (Fixed.RemoveFromStart(TEXT(".")))
		{
		}
	}
	if (Fixed.EndsWith(TEXT(".")))
	{
		Fail(TEXT("Tag ends with ."));
		while (Fixed.RemoveFromEnd(TEXT(".")))
		{
		}
	}
	if (Fixed.Contains(TEXT(".."), ESearchCase::CaseSensitive))
	{
		Fail(TEXT("Tag has an empty part (..)"));
		// One pass is not enough for longer runs: "A...B" becomes "A..B", then "A.B".
		while (Fixed.Contains(TEXT(".."), ESearchCase::CaseSensitive))
		{
			Fixed = Fixed.Replace(TEXT(".."), TEXT("."), ESearchCase::CaseSensitive);
		}
	}
	// FName ignores case and reads "none" as the empty name, so such a tag could never be told
	// from no tag. This check and the length check offer no repair.
	if (FirstError.IsEmpty() && Fixed.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		Fail(TEXT("Tag cannot be named None"));
	}
	// NAME_SIZE counts the terminating null.
	if (FirstError.IsEmpty() && Fixed.Len() >= NAME_SIZE)
	{
		Fail(FString::Printf(TEXT("Tag is longer than %d characters"), NAME_SIZE - 1));
	}

	if (OutError)
	{
		*OutError = FText::FromString(FirstError);
	}
	if (OutFixedString)
	{
		*OutFixedString = Fixed;
	}
	return FirstError.IsEmpty();
}

// ---------------------------------------------------------------------------------------------
// Building the dictionary
// ---------------------------------------------------------------------------------------------
FGameplayTag UGameplayTagsManager::AddNativeGameplayTag(FName TagName, const FString& TagDevComment)
{
	if (TagName.IsNone())
	{
		return FGameplayTag();
	}
	FText Error;
	if (!IsValidGameplayTagString(TagName.ToString(), &Error))
	{
		UE_LOG(LogGameplayTags, Warning, TEXT("Native gameplay tag '%s' is not added: %s"), *TagName.ToString(),
			*Error.ToString());
		return FGameplayTag();
	}
	// Remembered so that LoadTagsFromProjectConfig can add it again after emptying TagMap.
	NativeTags.AddUnique(FGameplayTagTableRow(TagName, TagDevComment));
	return AddTagToDictionary(TagName, TagDevComment, NativeSourceName);
}

// Adds the tag with its missing parents. The walk up stops at the first known parent, which is
// enough because a known tag had its own parents added with it.
FGameplayTag UGameplayTagsManager::AddTagToDictionary(FName TagName, const FString& DevComment, FName SourceName)
{
	// Parents first, so that every leading part of a listed name is a tag of its own.
	for (FName Parent = GameplayTagNames::GetParentName(TagName); !Parent.IsNone() && !TagMap.Contains(Parent);
		 Parent = GameplayTagNames::GetParentName(Parent))
	{
		FGameplayTagDictionaryEntry& ParentEntry = TagMap.Add(Parent, FGameplayTagDictionaryEntry());
		ParentEntry.Tag = FGameplayTag(Parent);
	}
	// Taken only after the parents are in, since adding to the map can move its entries and leave
	// a reference dangling.
	FGameplayTagDictionaryEntry& Entry = TagMap.FindOrAdd(TagName);
	if (!Entry.Tag.IsValid())
	{
		Entry.Tag = FGameplayTag(TagName);
	}
	// The first listing decides comment and source, and also promotes an entry that existed only
	// as a parent. Later listings can do no more than fill an empty comment.
	if (!Entry.bIsExplicit)
	{
		Entry.bIsExplicit = true;
		Entry.DevComment = DevComment;
		Entry.SourceName = SourceName;
	}
	else if (Entry.DevComment.IsEmpty())
	{
		Entry.DevComment = DevComment;
	}
	return Entry.Tag;
}

void UGameplayTagsManager::AddListedTag(const FString& TagString, const FString& DevComment, FName SourceName,
	const FString& Where)
{
	FText Error;
	FString Fixed;
	// The repaired spelling is only suggested in the log, not added, so the config has to be
	// corrected by hand.
	if (!IsValidGameplayTagString(TagString, &Error, &Fixed))
	{
		UE_LOG(LogGameplayTags, Warning, TEXT("%s: invalid tag '%s' skipped: %s (valid spelling: '%s')"), *Where,
			*TagString, *Error.ToString(), *Fixed);
		return;
	}
	AddTagToDictionary(FName(*TagString), DevComment, SourceName);
}

void UGameplayTagsManager::AddTagsFromConfig(const FString& ConfigDir)
{
	using namespace GameplayTagsConfig;

	FTagListFile Defaults;
	ReadTagListFile(ConfigDir + DefaultTagListFile, SettingsSection, Defaults);
	// The key also switches off the files in Tags, not just this file's rows. Native tags are
	// unaffected.
	if (!Defaults.bImportTagsFromConfig)
	{
		UE_LOG(LogGameplayTags, Log, TEXT("%s%s sets ImportTagsFromConfig=False: no tags are read from config"),
			*ConfigDir, DefaultTagListFile);
		return;
	}
	for (const FTagListRow& Row : Defaults.Rows)
	{
		AddListedTag(Row.Tag, Row.DevComment, DefaultTagListFile, Row.Where);
	}

	const FString TagsDir = ConfigDir + TEXT("Tags");
	// Files come in name order, so of two that list the same tag, the earlier name becomes its
	// source.
	for (const FString& Filename : FindTagListFiles(TagsDir))
	{
		FTagListFile File;
		ReadTagListFile(Filename, TagListSection, File);
		const FName SourceName(*(FString(TEXT("Tags/")) + FPaths::GetCleanFilename(Filename)));
		for (const FTagListRow& Row : File.Rows)
		{
			AddListedTag(Row.Tag, Row.DevComment, SourceName, Row.Where);
		}
	}
}

void UGameplayTagsManager::LoadTagsFromProjectConfig(const FString& ProjectDir)
{
	TagMap.Reset();
	MissingTagNames.Empty();
	// Native tags go first, so a tag that config lists too keeps Native as its source.
	for (const FGameplayTagTableRow& Row : NativeTags)
	{
		AddTagToDictionary(Row.Tag, Row.DevComment, NativeSourceName);
	}
	FString ConfigDir = ProjectDir;
	// "D:/Game" and "D:/Game/" both lead to "D:/Game/Config/"; an empty path gives the relative
	// "Config/".
	if (!ConfigDir.IsEmpty() && !ConfigDir.EndsWith(TEXT("/")))
	{
		ConfigDir += TEXT("/");
	}
	ConfigDir += TEXT("Config/");
	AddTagsFromConfig(ConfigDir);
	// Keeps a later ConstructGameplayTagTree from replacing these tags with those of
	// FPaths::ProjectDir().
	bIsTreeConstructed = true;
	UE_LOG(LogGameplayTags, Verbose, TEXT("%d gameplay tags known after reading %s"), TagMap.Num(), *ConfigDir);
}

void UGameplayTagsManager::ConstructGameplayTagTree()
{
	if (!bIsTreeConstructed)
	{
		LoadTagsFromProjectConfig(FPaths::ProjectDir());
	}
}

void UGameplayTagsManager::DestroyGameplayTagTree()
{
	// NativeTags survives for the next build. Until ConstructGameplayTagTree or a load runs,
	// lookups find nothing, because Get() does not rebuild an existing manager.
	TagMap.Reset();
	MissingTagNames.Empty();
	bIsTreeConstructed = false;
}

#if WITH_EDITOR
void UGameplayTagsManager::EditorRefreshGameplayTagTree()
{
	// Destroying first clears the flag that would make the construct call do nothing. The rebuild
	// reads FPaths::ProjectDir(), even if the tags came from another folder.
	DestroyGameplayTagTree();
	ConstructGameplayTagTree();
}
#endif
