// The gameplay tag manager: the dictionary of every tag the project knows.
//
// The dictionary is built the first time the manager is needed (UGameplayTagsManager::Get()): the
// native tags added so far, then, from the project folder FPaths::ProjectDir(), the rows of
//   Config/DefaultGameplayTags.ini   [/Script/GameplayTags.GameplayTagsSettings]
//   Config/Tags/*.ini                [/Script/GameplayTags.GameplayTagsList]   (in file-name order)
// written as   +GameplayTagList=(Tag="Spawn.Type.Square",DevComment="").
// Every parent of a listed tag ("Spawn", "Spawn.Type") is a tag as well. A line that cannot be
// read, or a tag name that is not valid, is skipped with a warning naming the file and line.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "GameplayTagContainer.h"
#include "GameplayTagsManager.generated.h"

/** One row of a tag list: a tag's name and the comment the editor shows beside it. */
USTRUCT()
struct GAMEPLAYTAGS_API FGameplayTagTableRow
{
	GENERATED_BODY()

	/** The tag's full name, "Spawn.Type.Square". */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = GameplayTag)
	FName Tag;

	/** What the tag is for. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = GameplayTag)
	FString DevComment;

	FGameplayTagTableRow()
	{
	}
	FGameplayTagTableRow(FName InTag, const FString& InDevComment = TEXT(""))
		: Tag(InTag)
		, DevComment(InDevComment)
	{
	}

	/** Rows are the same when they name the same tag (the comment does not count). */
	bool operator==(const FGameplayTagTableRow& Other) const { return Tag == Other.Tag; }
	bool operator!=(const FGameplayTagTableRow& Other) const { return Tag != Other.Tag; }
	/** Alphabetical order of the tag names. */
	bool operator<(const FGameplayTagTableRow& Other) const { return Tag.LexicalLess(Other.Tag); }
};

/** What the manager records about one tag of its dictionary. */
struct FGameplayTagDictionaryEntry
{
	FGameplayTag Tag;
	FString DevComment;
	/** Where the tag was listed: "DefaultGameplayTags.ini", "Tags/Extra.ini" or "Native"; None when it is only a parent. */
	FName SourceName;
	/** Listed itself, not only implied as the parent of a listed tag. */
	bool bIsExplicit = false;
};

/** Holds the project's gameplay tags and answers questions about their hierarchy. */
UCLASS(config = Engine)
class GAMEPLAYTAGS_API UGameplayTagsManager : public UObject
{
	GENERATED_BODY()

public:
	UGameplayTagsManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	/** The manager, made and filled from the project's config the first time it is asked for. */
	static UGameplayTagsManager& Get();

	/** The manager if it exists already, else null. */
	FORCEINLINE static UGameplayTagsManager* GetIfAllocated() { return SingletonManager; }

	/**
	 * The tag named TagName (any case). An unknown name gives the empty tag; with ErrorIfNotFound
	 * it also logs a warning in LogGameplayTags, once per name until the dictionary is rebuilt.
	 */
	FGameplayTag RequestGameplayTag(FName TagName, bool ErrorIfNotFound = true) const;

	/** Adds the tag of each string (trimmed) to OutTagsContainer; unknown names are left out. */
	void RequestGameplayTagContainer(const TArray<FString>& TagStrings, FGameplayTagContainer& OutTagsContainer,
		bool bErrorIfNotFound = true) const;

	/** GameplayTag and all its parents. */
	FGameplayTagContainer RequestGameplayTagParents(const FGameplayTag& GameplayTag) const;

	/** The parent one level up, or the empty tag. */
	FGameplayTag RequestGameplayTagDirectParent(const FGameplayTag& GameplayTag) const;

	/** Every tag of the dictionary below GameplayTag (children, grandchildren, ...), alphabetically. */
	FGameplayTagContainer RequestGameplayTagChildren(const FGameplayTag& GameplayTag) const;

	/**
	 * Every tag of the dictionary, alphabetically. With OnlyIncludeDictionaryTags, only the tags
	 * that were listed themselves (not those only implied as parents).
	 */
	void RequestAllGameplayTags(FGameplayTagContainer& TagContainer, bool OnlyIncludeDictionaryTags) const;

	/** True when the dictionary lists TagName itself (a parent that is only implied does not count). */
	bool IsDictionaryTag(FName TagName) const;

	/**
	 * Registers a tag from code; it stays across rebuilds of the dictionary. Gives the tag, or the
	 * empty tag (with a warning) when the name is not a valid tag name.
	 */
	FGameplayTag AddNativeGameplayTag(FName TagName, const FString& TagDevComment = TEXT("(Native)"));

	/**
	 * Checks the engine's rules for a tag name: not empty, no '.' at either end, no empty segment
	 * ("A..B"), no space at either end, none of the characters  " ' , and no control characters.
	 * On failure OutError says why and OutFixedString holds a repaired name (which may be empty).
	 */
	bool IsValidGameplayTagString(const FString& TagString, FText* OutError = nullptr, FString* OutFixedString = nullptr);

	/** Number of leading segments the two tags share ("A.B.C" and "A.B.D": 2). */
	int32 GameplayTagsMatchDepth(const FGameplayTag& GameplayTagOne, const FGameplayTag& GameplayTagTwo) const;

	/** Builds the dictionary from the native tags and the project's config, unless it exists. */
	void ConstructGameplayTagTree();

	/** Forgets the dictionary (native tags stay registered for the next build). */
	void DestroyGameplayTagTree();

#if WITH_EDITOR
	/** Rebuilds the dictionary from the native tags and the project's config. */
	void EditorRefreshGameplayTagTree();

	/**
	 * The editor's data for a tag: its comment, where it was listed and whether it was listed
	 * itself. Restricted tags are not supported: the two restricted flags are always false.
	 */
	bool GetTagEditorData(FName TagName, FString& OutComment, FName& OutTagSource, bool& bOutIsTagExplicit,
		bool& bOutIsRestrictedTag, bool& bOutAllowNonRestrictedChildren) const;
#endif

	// ---- host additions (the engine finds its project and config by itself) ----

	/**
	 * Replaces the dictionary with the native tags and the tag lists under ProjectDir's Config
	 * folder. A missing folder or file simply adds no tags.
	 */
	void LoadTagsFromProjectConfig(const FString& ProjectDir);

	/** Number of tags in the dictionary, implied parents included. */
	int32 GetNumGameplayTags() const { return TagMap.Num(); }

	/**
	 * Discards the manager with its dictionary and native tags (test fixtures call this); the next
	 * Get() makes a new one from FPaths::ProjectDir().
	 */
	static void ResetManager();

private:
	/** Adds TagName with its parents; a tag that is there already keeps its first comment and source. */
	FGameplayTag AddTagToDictionary(FName TagName, const FString& DevComment, FName SourceName);

	/** Validates a listed tag name and adds it; warns, naming Where, and skips it when it is not valid. */
	void AddListedTag(const FString& TagString, const FString& DevComment, FName SourceName, const FString& Where);

	/** Reads DefaultGameplayTags.ini and the .ini files of Tags/ under ConfigDir into the dictionary. */
	void AddTagsFromConfig(const FString& ConfigDir);

	static UGameplayTagsManager* SingletonManager;

	TMap<FName, FGameplayTagDictionaryEntry> TagMap;
	/** Tags registered from code, in order; added again whenever the dictionary is rebuilt. */
	TArray<FGameplayTagTableRow> NativeTags;
	/** Unknown names already warned about. */
	mutable TSet<FName> MissingTagNames;
	bool bIsTreeConstructed = false;
};
