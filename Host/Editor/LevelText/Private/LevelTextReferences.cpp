#include "LevelTextReferences.h"

#include "LevelKeptText.h"
#include "LevelTextNames.h"

#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "Host/ObjectReferenceResolver.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace LevelTextRead
{
	using namespace LevelTextScan;

	namespace
	{
		UClass* FindClassByPath(const FString& Path)
		{
			if (Path.IsEmpty())
			{
				return nullptr;
			}
			UObject* Found = Path.Contains(TEXT(".")) ? StaticFindObject(UClass::StaticClass(), nullptr, *Path)
													  : StaticFindObject(UClass::StaticClass(), ANY_PACKAGE, *Path);
			return Cast<UClass>(Found);
		}

		// A name without any separator: most references of a level ("StaticMeshActor_12", a component
		// "StaticMeshComponent0").
		bool IsPlainName(const FTextView& Path)
		{
			for (int32 Index = 0; Index < Path.Len; ++Index)
			{
				if (HasClass(Path.Text[Index], CC_NotPlain))
				{
					return false;
				}
			}
			return Path.Len > 0;
		}
	} // namespace

	// ---- the file's actors ----
	void FFileActorTable::Reserve(int32 NumNames)
	{
		int32 Capacity = 16;
		while (Capacity < 2 * NumNames)
		{
			Capacity *= 2;
		}
		if (Capacity > Slots.Num())
		{
			Rehash(Capacity);
		}
	}

	FFileActor* FFileActorTable::Add(FName Name)
	{
		const uint64 Key = KeyOf(Name);
		if (Key == 0)
		{
			return nullptr;
		}
		if (2 * (Num + 1) > Slots.Num())
		{
			Rehash(FMath::Max(16, 2 * Slots.Num()));
		}
		for (uint32 Index = SlotOf(Key);; Index = (Index + 1) & Mask())
		{
			FFileActor& Slot = Slots[int32(Index)];
			if (Slot.NameKey == Key)
			{
				return nullptr;
			}
			if (Slot.NameKey == 0)
			{
				Slot.NameKey = Key;
				++Num;
				return &Slot;
			}
		}
	}

	void FFileActorTable::Rehash(int32 Capacity)
	{
		TArray<FFileActor> Old = MoveTemp(Slots);
		Slots.SetNum(Capacity);
		for (const FFileActor& Slot : Old)
		{
			if (Slot.NameKey != 0)
			{
				uint32 Index = SlotOf(Slot.NameKey);
				while (Slots[int32(Index)].NameKey != 0)
				{
					Index = (Index + 1) & Mask();
				}
				Slots[int32(Index)] = Slot;
			}
		}
	}

	// ---- classes ----
	UClass* FLevelReferences::FindClass(const FTextView& Path)
	{
		for (const FFoundClass& Recent : RecentClasses)
		{
			if (Path.Len > 0 && Recent.Path.SameBytes(Path))
			{
				return Recent.Class;
			}
		}
		auto Found = ClassesByPath.find(Path);
		if (Found == ClassesByPath.end())
		{
			Found = ClassesByPath.emplace(Path, FindClassByPath(Path.ToString())).first;
		}
		RecentClasses[NextRecentClass] = {Path, Found->second};
		NextRecentClass = (NextRecentClass + 1) % UE_ARRAY_COUNT(RecentClasses);
		return Found->second;
	}

	// ---- references ----
	UObject* FLevelReferences::Resolve(const FObjectReferenceRequest& Request)
	{
		const FTextView Path{*Request.Path, Request.Path.Len()};
		if (IsPlainName(Path))
		{
			UObject* Found = ResolvePlainName(Path, Request);
			if (!Found)
			{
				Names.ReserveReferencedName(Path);
			}
			return Found;
		}
		if (Path.Text[0] != TEXT('/'))
		{
			UObject* Found = ResolveInFile(Path);
			Found = Found ? Found : ResolveOutsideFile(Request);
			if (!Found)
			{
				Names.ReserveReferencedName(Path);
			}
			return Found;
		}
		const FFullPathKey Key{std::basic_string_view<TCHAR>(Path.Text, SIZE_T(Path.Len)), Request.RequiredClass};
		auto Known = FullPaths.find(Key);
		if (Known == FullPaths.end())
		{
			UObject* Found = ResolveInFile(Path);
			if (!Found)
			{
				Found = FObjectReferenceResolver::DefaultResolve(Request);
			}
			const FString& KeptPath = FullPathTexts.emplace_back(Request.Path);
			Known = FullPaths.emplace(FFullPathKey{std::basic_string_view<TCHAR>(*KeptPath, SIZE_T(KeptPath.Len())), Request.RequiredClass}, Found)
						.first;
		}
		return Known->second;
	}

	// A subobject of the object being imported into (the writer names its own components bare),
	// else an actor of the file by that name, else what the default lookup finds. A name the name
	// table does not have names no object.
	UObject* FLevelReferences::ResolvePlainName(const FTextView& Path, const FObjectReferenceRequest& Request)
	{
		const FPlainName& Known = FindPlainName(Path);
		const FName Name = Known.Name;
		if (Name.IsNone())
		{
			return nullptr;
		}
		if (Known.Actor)
		{
			// An actor named as a component of the object ("place --name StaticMeshComponent0"):
			// what the reference may hold decides.
			if (Request.OwnerObject)
			{
				UObject* Own = FindInOwner(Request.OwnerObject, Name);
				if (Own && Own != Known.Actor && (!Request.RequiredClass || Own->IsA(Request.RequiredClass)))
				{
					return Own;
				}
			}
			return Known.Actor;
		}
		if (Request.OwnerObject)
		{
			if (UObject* Found = FindInOwner(Request.OwnerObject, Name))
			{
				return Found;
			}
		}
		return ResolveOutsideFile(Request);
	}

	// What a relative reference finds beyond the file's actors: an object at the top of a package
	// (an asset by its name), or one right inside the object being imported into or one of its
	// outers. The default lookup also finds objects deeper inside anything (another actor's
	// component, a class default's), which would make the text mean whatever is loaded then.
	UObject* FLevelReferences::ResolveOutsideFile(const FObjectReferenceRequest& Request) const
	{
		UObject* Found = FObjectReferenceResolver::DefaultResolve(Request);
		if (!Found || Cast<UPackage>(Found->GetOuter()))
		{
			return Found;
		}
		for (const UObject* Scope = Request.OwnerObject; Scope; Scope = Scope->GetOuter())
		{
			if (Found->GetOuter() == Scope)
			{
				return Found;
			}
		}
		return nullptr;
	}

	// StaticFindObjectFast(nullptr, Owner, Name), which the actor being read has asked already for
	// the names of its component blocks.
	UObject* FLevelReferences::FindInOwner(UObject* Owner, FName Name) const
	{
		if (Owner == ActorBeingRead && ActorBlocks)
		{
			for (int32 Index = 0; Index < ActorBlocks->Num(); ++Index)
			{
				if ((*ActorBlocks)[Index].Name == Name)
				{
					return (*ActorBlockObjects)[Index];
				}
			}
		}
		return StaticFindObjectFast(nullptr, Owner, Name);
	}

	const FLevelReferences::FPlainName& FLevelReferences::FindPlainName(const FTextView& Path)
	{
		const uint32 Slot = (uint32(Path.Len) * 31u ^ uint8(Path.Text[0]) * 7u ^ uint8(Path.Text[Path.Len - 1]) * 131u
								^ uint8(Path.Text[Path.Len > 1 ? Path.Len - 2 : 0]) * 8191u)
			% UE_ARRAY_COUNT(PlainNames);
		FPlainName& Entry = PlainNames[Slot];
		if (Entry.Len == Path.Len && FMemory::Memcmp(Entry.Text, Path.Text, SIZE_T(Path.Len)) == 0)
		{
			return Entry;
		}
		FPlainName& Found = Path.Len <= int32(UE_ARRAY_COUNT(Entry.Text)) ? Entry : UnkeptPlainName;
		Found.Name = FName(Path.Len, Path.Text, FNAME_Find);
		const FFileActor* FileActor = Found.Name.IsNone() ? nullptr : Actors.Find(Found.Name);
		Found.Actor = FileActor ? FileActor->Actor : nullptr;
		Found.Len = &Found == &Entry ? Path.Len : 0;
		FMemory::Memcpy(Found.Text, Path.Text, SIZE_T(Found.Len) * sizeof(TCHAR));
		return Found;
	}

	// A path into the level of this file: "PersistentLevel.Actor", "<level path>.Actor.Component".
	UObject* FLevelReferences::ResolveInFile(FTextView Path)
	{
		if (LevelPath.IsEmpty())
		{
			LevelPath = Level->GetPathName() + TEXT(".");
		}
		static constexpr TCHAR InLevel[] = TEXT("PersistentLevel.");
		if (Path.StartsWithIgnoringCase(FTextView{*LevelPath, LevelPath.Len()}))
		{
			Path = FTextView{Path.Text + LevelPath.Len(), Path.Len - LevelPath.Len()};
		}
		else if (Path.StartsWithIgnoringCase(FTextView{InLevel, 16}))
		{
			Path = FTextView{Path.Text + 16, Path.Len - 16};
		}
		else if (Path.Find(TEXT('/')) != INDEX_NONE || Path.Find(TEXT(':')) != INDEX_NONE)
		{
			return nullptr;
		}
		const int32 Dot = Path.Find(TEXT('.'));
		const int32 ActorNameLen = Dot == INDEX_NONE ? Path.Len : Dot;
		const FFileActor* Found = Actors.Find(FName(ActorNameLen, Path.Text, FNAME_Find));
		if (!Found || !Found->Actor)
		{
			return nullptr;
		}
		if (Dot == INDEX_NONE)
		{
			return Found->Actor;
		}
		return StaticFindObjectFast(nullptr, Found->Actor, FName(Path.Len - Dot - 1, Path.Text + Dot + 1, FNAME_Find));
	}
} // namespace LevelTextRead
