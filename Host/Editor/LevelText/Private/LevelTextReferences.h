// What the names in a level's text refer to, and every cache that answers them: the file's actors by
// name, classes by the path a Begin line gives, plain names and full paths of references.
#pragma once

#include "LevelTextScan.h"

#include <deque>
#include <string_view>
#include <unordered_map>

class AActor;
class UClass;
class ULevel;
class UObject;
struct FKeptComponentBlock;
struct FObjectReferenceRequest;

namespace LevelTextRead
{
	using LevelTextScan::FTextView;
	class FLevelNames;

	// An actor name the file uses, and the actor made for it (null for one kept as text). Where the
	// name is first used is found again only for the message of a second use: a slot is the name and
	// the actor alone (peak_rss_over_file of BM_LevelTextRead).
	struct FFileActor
	{
		uint64 NameKey = 0; // the name's comparison entry and number; 0 (None) in a free slot of the table below
		AActor* Actor = nullptr;
	};

	// The file's actors by name. A level names each of its actors again in references, and a table of
	// that many names outgrows the caches: open addressing over the names' comparison entries finds
	// most in one small slot (per_actor_ns of BM_LevelTextRead/100000, against a TMap by name).
	class FFileActorTable
	{
	public:
		void Reserve(int32 NumNames);
		void Empty()
		{
			Slots.Empty();
			Num = 0;
		}
		const FFileActor* Find(FName Name) const
		{
			const uint64 Key = KeyOf(Name);
			if (Key == 0 || Slots.Num() == 0)
			{
				return nullptr;
			}
			for (uint32 Index = SlotOf(Key);; Index = (Index + 1) & Mask())
			{
				const FFileActor& Slot = Slots[int32(Index)];
				if (Slot.NameKey == Key)
				{
					return &Slot;
				}
				if (Slot.NameKey == 0)
				{
					return nullptr;
				}
			}
		}
		// The entry of a new name, or null when the name is there already (or None, which names no
		// actor).
		FFileActor* Add(FName Name);

	private:
		static uint64 KeyOf(FName Name)
		{
			return uint64(Name.GetComparisonIndex().ToUnstableInt()) | (uint64(uint32(Name.GetNumber())) << 32);
		}
		uint32 Mask() const { return uint32(Slots.Num() - 1); }
		uint32 SlotOf(uint64 Key) const { return uint32((Key * 0x9E3779B97F4A7C15ull) >> 32) & Mask(); }
		void Rehash(int32 Capacity);

		TArray<FFileActor> Slots; // a power of two, at most half full
		int32 Num = 0;
	};

	class FLevelReferences
	{
	public:
		FLevelReferences(ULevel* InLevel, FLevelNames& InNames)
			: Level(InLevel)
			, Names(InNames)
		{
		}

		FFileActorTable& GetActors() { return Actors; }

		// The class a Begin line names (null when none of that path is loaded).
		UClass* FindClass(const FTextView& Path);

		// References name actors of this file: "Actor", "PersistentLevel.Actor", "Actor.Component",
		// or a full path into this world; anything else the default way. One that resolves to nothing
		// keeps its actor name from new actors.
		UObject* Resolve(const FObjectReferenceRequest& Request);

		// The component blocks of the actor whose lines are read, and what their names found in it:
		// the answers a plain name gets before the object's own lookup.
		void SetActorBeingRead(AActor* Actor, const TArray<FKeptComponentBlock>* Blocks, const TArray<UObject*>* Objects)
		{
			ActorBeingRead = Actor;
			ActorBlocks = Blocks;
			ActorBlockObjects = Objects;
		}

	private:
		// The name and file actor of a plain name.
		struct FPlainName
		{
			int32 Len = 0;
			TCHAR Text[48] = {};
			FName Name;
			AActor* Actor = nullptr;
		};

		UObject* ResolvePlainName(const FTextView& Path, const FObjectReferenceRequest& Request);
		UObject* ResolveOutsideFile(const FObjectReferenceRequest& Request) const;
		UObject* ResolveInFile(FTextView Path);
		UObject* FindInOwner(UObject* Owner, FName Name) const;
		const FPlainName& FindPlainName(const FTextView& Path);

		ULevel* Level = nullptr;
		FLevelNames& Names;
		FFileActorTable Actors;
		FString LevelPath; // "<level path>.", once asked

		AActor* ActorBeingRead = nullptr;
		const TArray<FKeptComponentBlock>* ActorBlocks = nullptr;
		const TArray<UObject*>* ActorBlockObjects = nullptr;

		// The same few names come back in every actor (its components): a small table of names as
		// written answers them before the name table does (per_actor_ns of BM_LevelTextRead).
		FPlainName PlainNames[64];
		FPlainName UnkeptPlainName; // the answer for a name too long for the table

		// A full path names the same object wherever it is written (a mesh every preview uses): looked
		// up once per load, by path as written and required class (per_actor_ns of BM_LevelTextRead:
		// every preview names its mesh).
		struct FFullPathKey
		{
			std::basic_string_view<TCHAR> Path;
			const UClass* RequiredClass = nullptr;
			bool operator==(const FFullPathKey& Other) const { return RequiredClass == Other.RequiredClass && Path == Other.Path; }
		};
		struct FFullPathKeyHash
		{
			size_t operator()(const FFullPathKey& Key) const
			{
				return std::hash<std::basic_string_view<TCHAR>>()(Key.Path) ^ (std::hash<const void*>()(Key.RequiredClass) * 31);
			}
		};
		std::unordered_map<FFullPathKey, UObject*, FFullPathKeyHash> FullPaths;
		std::deque<FString> FullPathTexts; // what the keys of FullPaths view

		// Classes by the path a Begin line names them with, looked up once per read; the last few
		// paths, as written, before that: actors of one class come in runs, each naming the class and
		// its component classes (per_actor_ns of BM_LevelTextRead: some 10% more without them).
		std::unordered_map<FTextView, UClass*, LevelTextScan::FTextViewHashIgnoreCase, LevelTextScan::FTextViewEqualsIgnoreCase> ClassesByPath;
		struct FFoundClass
		{
			FTextView Path;
			UClass* Class = nullptr;
		};
		FFoundClass RecentClasses[4];
		int32 NextRecentClass = 0;
	};
} // namespace LevelTextRead
