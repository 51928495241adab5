// Gameplay tags: hierarchical names such as "Spawn.Type.Square", and containers of them.
//
// A tag is a name made of segments joined by '.'; each leading part ("Spawn", "Spawn.Type") is the
// tag's parent. Tags come from the tag manager (UGameplayTagsManager), which knows the project's
// tag list; names compare as FNames, so case never matters.
//
// Parent relations are derived from the tag names whenever a query needs them. A container holds
// only its explicit tags: whatever wrote them (its own methods, a copy, text import, the Details
// panel writing the reflected array), HasTag and friends answer for the parents as well.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "GameplayTagContainer.generated.h"

class UGameplayTagsManager;
struct FGameplayTagContainer;

GAMEPLAYTAGS_API DECLARE_LOG_CATEGORY_EXTERN(LogGameplayTags, Log, All);

/** A single gameplay tag: a hierarchical name registered with the tag manager. */
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTag
{
	GENERATED_BODY()

	/** The empty tag (NAME_None). */
	FGameplayTag()
	{
	}

	/** The tag registered under TagName; the empty tag (and, with ErrorIfNotFound, a warning) when there is none. */
	static FGameplayTag RequestGameplayTag(const FName& TagName, bool ErrorIfNotFound = true);

	/** Same name (ignoring case). */
	FORCEINLINE bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
	FORCEINLINE bool operator!=(const FGameplayTag& Other) const { return TagName != Other.TagName; }
	/** Alphabetical order of the names (ignoring case). */
	FORCEINLINE bool operator<(const FGameplayTag& Other) const { return TagName.LexicalLess(Other.TagName); }

	/**
	 * True when this tag is TagToCheck or one of its children: "A.1".MatchesTag("A") is true,
	 * "A".MatchesTag("A.1") is false. False when either tag is empty.
	 */
	bool MatchesTag(const FGameplayTag& TagToCheck) const;

	/** True when both tags are the same valid tag. */
	FORCEINLINE bool MatchesTagExact(const FGameplayTag& TagToCheck) const
	{
		return TagToCheck.IsValid() && TagName == TagToCheck.TagName;
	}

	/** Number of leading segments the two tags share: "A.B.C" and "A.B.D" give 2. */
	int32 MatchesTagDepth(const FGameplayTag& TagToCheck) const;

	/** True when this tag matches (MatchesTag) any tag of ContainerToCheck. */
	bool MatchesAny(const FGameplayTagContainer& ContainerToCheck) const;

	/** True when ContainerToCheck holds exactly this tag. */
	bool MatchesAnyExact(const FGameplayTagContainer& ContainerToCheck) const;

	/** True unless this is the empty tag. */
	FORCEINLINE bool IsValid() const { return TagName != NAME_None; }

	/** A container holding only this tag (empty for the empty tag). */
	FGameplayTagContainer GetSingleTagContainer() const;

	/** The parent one level up ("A.B" for "A.B.C"); the empty tag for a top-level tag. */
	FGameplayTag RequestDirectParent() const;

	/** This tag and every parent of it. */
	FGameplayTagContainer GetGameplayTagParents() const;

	FORCEINLINE const FName& GetTagName() const { return TagName; }

	/** The tag's name as text ("None" for the empty tag). */
	FORCEINLINE FString ToString() const { return TagName.ToString(); }

	friend FORCEINLINE uint32 GetTypeHash(const FGameplayTag& Tag) { return GetTypeHash(Tag.TagName); }

	/**
	 * Text import beside the struct form "(TagName="A.B")": also takes a quoted or bare tag name,
	 * as config files and pin defaults write it. Returns false for the struct form, which the
	 * generic struct import then reads.
	 */
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	/** The empty tag. */
	static const FGameplayTag EmptyTag;

protected:
	/** Only the tag manager makes tags from names: a tag is always one it knows. */
	explicit FGameplayTag(const FName& InTagName);

	/** The tag's full name, "Spawn.Type.Square". */
	UPROPERTY(VisibleAnywhere, Category = GameplayTags, SaveGame)
	FName TagName;

	friend class UGameplayTagsManager;
};

template <>
struct TStructOpsTypeTraits<FGameplayTag> : public TStructOpsTypeTraitsBase2<FGameplayTag>
{
	enum
	{
		WithImportTextItem = true,
	};
};

/** A set of gameplay tags, with queries that take the tags' parents into account. */
USTRUCT(BlueprintType)
struct GAMEPLAYTAGS_API FGameplayTagContainer
{
	GENERATED_BODY()

	FGameplayTagContainer()
	{
	}

	/** A container holding Tag (nothing when Tag is empty). */
	explicit FGameplayTagContainer(const FGameplayTag& Tag);

	/** A container holding the valid tags of SourceTags, once each. */
	template <class AllocatorType>
	static FGameplayTagContainer CreateFromArray(const TArray<FGameplayTag, AllocatorType>& SourceTags)
	{
		FGameplayTagContainer Container;
		for (const FGameplayTag& Tag : SourceTags)
		{
			Container.AddTag(Tag);
		}
		return Container;
	}

	/** Same tags, in any order. */
	bool operator==(const FGameplayTagContainer& Other) const;
	bool operator!=(const FGameplayTagContainer& Other) const { return !(*this == Other); }

	/** True when some explicit tag is TagToCheck or a child of it: {"A.1"} has "A" and "A.1". False for an empty tag. */
	bool HasTag(const FGameplayTag& TagToCheck) const;

	/** True when TagToCheck is one of the explicit tags: {"A.1"} has "A.1" but not "A". False for an empty tag. */
	bool HasTagExact(const FGameplayTag& TagToCheck) const;

	/** True when HasTag holds for some tag of ContainerToCheck (false when it is empty). */
	bool HasAny(const FGameplayTagContainer& ContainerToCheck) const;

	/** True when HasTagExact holds for some tag of ContainerToCheck (false when it is empty). */
	bool HasAnyExact(const FGameplayTagContainer& ContainerToCheck) const;

	/** True when HasTag holds for every tag of ContainerToCheck (true when it is empty). */
	bool HasAll(const FGameplayTagContainer& ContainerToCheck) const;

	/** True when HasTagExact holds for every tag of ContainerToCheck (true when it is empty). */
	bool HasAllExact(const FGameplayTagContainer& ContainerToCheck) const;

	/** Number of explicit tags. */
	FORCEINLINE int32 Num() const { return GameplayTags.Num(); }
	FORCEINLINE bool IsValid() const { return GameplayTags.Num() > 0; }
	FORCEINLINE bool IsEmpty() const { return GameplayTags.Num() == 0; }

	/** The explicit tags and all their parents, each once. */
	FGameplayTagContainer GetGameplayTagParents() const;

	/** The explicit tags that match (MatchesTag) some tag of OtherContainer. */
	FGameplayTagContainer Filter(const FGameplayTagContainer& OtherContainer) const;

	/** The explicit tags that OtherContainer holds exactly. */
	FGameplayTagContainer FilterExact(const FGameplayTagContainer& OtherContainer) const;

	/** Adds every tag of Other that is not here yet. */
	void AppendTags(const FGameplayTagContainer& Other);

	/** Adds the tags of OtherA that match some tag of OtherB. */
	void AppendMatchingTags(const FGameplayTagContainer& OtherA, const FGameplayTagContainer& OtherB);

	/** Adds TagToAdd unless it is empty or already here. */
	void AddTag(const FGameplayTag& TagToAdd);

	/** Adds TagToAdd without checking for duplicates or the empty tag: the caller knows. */
	void AddTagFast(const FGameplayTag& TagToAdd);

	/**
	 * Adds TagToAdd as a leaf: explicit parents of it are removed first. Nothing changes when the
	 * tag is here already (true) or is a parent of a tag here (false). False for an empty tag.
	 */
	bool AddLeafTag(const FGameplayTag& TagToAdd);

	/**
	 * Removes TagToRemove; true when it was here. Parents are always derived from the remaining
	 * tags, so bDeferParentTags only exists for the engine's signature.
	 */
	bool RemoveTag(const FGameplayTag& TagToRemove, bool bDeferParentTags = false);

	/** Removes every tag of TagsToRemove. */
	void RemoveTags(const FGameplayTagContainer& TagsToRemove);

	/** Removes every tag, keeping room for Slack tags. */
	void Reset(int32 Slack = 0);

	/** The export text: (GameplayTags=((TagName="A.B"),(TagName="C.D"))). */
	FString ToString() const;

	/** The tag names joined by ", " ("A.B, C.D"); each in double quotes with bQuoted. */
	FString ToStringSimple(bool bQuoted = false) const;

	/** Copies the explicit tags into InOutGameplayTags (replacing its content). */
	FORCEINLINE void GetGameplayTagArray(TArray<FGameplayTag>& InOutGameplayTags) const { InOutGameplayTags = GameplayTags; }

	FORCEINLINE TArray<FGameplayTag>::TConstIterator CreateConstIterator() const { return GameplayTags.CreateConstIterator(); }

	FORCEINLINE bool IsValidIndex(int32 Index) const { return GameplayTags.IsValidIndex(Index); }

	/** A copy of the tag at Index; the empty tag when Index is out of range. */
	FORCEINLINE FGameplayTag GetByIndex(int32 Index) const
	{
		return IsValidIndex(Index) ? GameplayTags[Index] : FGameplayTag();
	}

	/** The first explicit tag, or the empty tag. */
	FORCEINLINE FGameplayTag First() const { return GameplayTags.Num() > 0 ? GameplayTags[0] : FGameplayTag(); }

	/** The last explicit tag, or the empty tag. */
	FORCEINLINE FGameplayTag Last() const { return GameplayTags.Num() > 0 ? GameplayTags.Last() : FGameplayTag(); }

	/** Range-for over the explicit tags. */
	FORCEINLINE friend TArray<FGameplayTag>::RangedForConstIteratorType begin(const FGameplayTagContainer& Container)
	{
		return Container.GameplayTags.begin();
	}
	FORCEINLINE friend TArray<FGameplayTag>::RangedForConstIteratorType end(const FGameplayTagContainer& Container)
	{
		return Container.GameplayTags.end();
	}

	/** An empty container. */
	static const FGameplayTagContainer EmptyContainer;

protected:
	/** The explicit tags, in the order they were added. */
	UPROPERTY(BlueprintReadOnly, Category = GameplayTags)
	TArray<FGameplayTag> GameplayTags;
};

template <>
struct TStructOpsTypeTraits<FGameplayTagContainer> : public TStructOpsTypeTraitsBase2<FGameplayTagContainer>
{
	enum
	{
		WithIdenticalViaEquality = true,
		WithCopy = true,
	};
};
