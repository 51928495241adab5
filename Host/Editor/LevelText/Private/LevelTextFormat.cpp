/*
 * Builds the fixed text around the names and values of a level's blocks, and remembers what is
 * asked again for object after object: portable properties, archetypes, path names and header
 * parts. A header starts from GetArchetype, whose answer together with the class is the key
 * FindOrAdd looks up; the Append functions then put the object's name between the two parts. The
 * parts also have whole-line forms, which exist once GetBlockTexts has been given a line end.
 * Callers get references into the maps, so an entry must stay in place as long as the cache is
 * used.
 */
#include "LevelTextFormat.h"

#include "Engine/Level.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"
#include "UObject/UnrealType.h"

namespace LevelTextFormat
{
	using FPortableProperty = FFormatCache::FPortableProperty;

	const TArray<FPortableProperty>& FFormatCache::GetPortableProperties(const UClass* Class)
	{
		// After A and then B the slots hold B, A; asking for A swaps them, and a third class
		// pushes out the older one. Class must not be null: an unused slot holds null and would
		// match with no list behind it.
		if (Class == RecentProperties[0].Class)
		{
			return *RecentProperties[0].Properties;
		}
		if (Class == RecentProperties[1].Class)
		{
			std::swap(RecentProperties[0], RecentProperties[1]);
			return *RecentProperties[0].Properties;
		}
		RecentProperties[1] = RecentProperties[0];
		RecentProperties[0].Class = Class;
		auto Found = Properties.find(Class);
		if (Found != Properties.end())
		{
			// Pointing into the map is sound because an unordered_map does not move its elements
			// when others are added.
			RecentProperties[0].Properties = &Found->second;
			return Found->second;
		}
		// The entry is made before the properties are looked at, so a class with none to port
		// keeps an empty list and is not iterated again.
		TArray<FPortableProperty>& List = Properties[Class];
		RecentProperties[0].Properties = &List;
		for (TFieldIterator<FProperty> It(Class); It; ++It)
		{
			const FProperty* Property = *It;
			if (!Property->ShouldPort(GetPortFlags()))
			{
				continue;
			}
			FPortableProperty& Entry = List.AddDefaulted_GetRef();
			Entry.Property = Property;
			Entry.Array = CastField<FArrayProperty>(Property);
			Entry.Object = CastField<FObjectPropertyBase>(Property);
			Property->GetFName().AppendString(Entry.Name);
			Entry.LineStart = Entry.Name;
			Entry.LineStart.AppendChar(TEXT('='));
		}
		return List;
	}

	FFormatCache::FHeaderParts& FFormatCache::FHeaderPartsByKind::FindOrAdd(const FClassAndArchetype& Key, bool& bOutIsNew)
	{
		bOutIsNew = false;
		// Last is null until the first call, so the null pair LastKey starts with cannot pass for
		// an answer.
		if (Last && LastKey == Key)
		{
			return *Last;
		}
		LastKey = Key;
		auto Found = Parts.find(Key);
		if (Found == Parts.end())
		{
			Found = Parts.emplace(Key, FHeaderParts()).first;
			bOutIsNew = true;
		}
		Last = &Found->second;
		return Found->second;
	}

	void FFormatCache::FHeaderPartsByKind::MakeLines(ELevelDepth Depth, const FString& LineEnd)
	{
		for (auto& [Key, Each] : Parts)
		{
			// BeforeName and AfterName hold neither indent nor line end, so they stay as they are
			// and just the whole-line forms are made again.
			Each.LineBeforeName = Indent(Depth) + Each.BeforeName;
			Each.LineAfterName = Each.AfterName + LineEnd;
		}
	}

	const FFormatCache::FBlockTexts& FFormatCache::GetBlockTexts(const FString& LineEnd)
	{
		// The flag tells an empty LineEnd already asked for from no request at all. Lengths are
		// compared first so that Memcmp does not run past the shorter text.
		if (bHasBlockTexts && BlockTexts.LineEnd.Len() == LineEnd.Len()
			&& FMemory::Memcmp(*BlockTexts.LineEnd, *LineEnd, SIZE_T(LineEnd.Len())) == 0)
		{
			return BlockTexts;
		}
		bHasBlockTexts = true;
		BlockTexts.LineEnd = LineEnd;
		BlockTexts.EndObject = Indent(ELevelDepth::ActorContent) + TEXT("End Object") + LineEnd;
		BlockTexts.EndActor = Indent(ELevelDepth::Actor) + TEXT("End Actor") + LineEnd;
		BlockTexts.ValuesBeforeName = Indent(ELevelDepth::ActorContent) + TEXT("Begin Object Name=\"");
		BlockTexts.ValuesAfterName = TEXT("\"") + LineEnd;
		// Header parts filled before this call get their lines here; those filled later make their
		// own from BlockTexts.LineEnd.
		ActorHeaders.MakeLines(ELevelDepth::Actor, LineEnd);
		ComponentHeaders.MakeLines(ELevelDepth::ActorContent, LineEnd);
		return BlockTexts;
	}

	// Begin Actor Class=<class path> Name=<name> Archetype=<class path>'<archetype path>'
	const FFormatCache::FHeaderParts& FFormatCache::GetActorHeaderParts(const AActor* Actor)
	{
		const UClass* Class = Actor->GetClass();
		const UObject* Archetype = GetArchetype(Actor);
		bool bIsNew = false;
		FHeaderParts& Parts = ActorHeaders.FindOrAdd({Class, Archetype}, bIsNew);
		if (!bIsNew)
		{
			return Parts;
		}
		// This reference is still good after the archetype's path is added below, as the map
		// leaves its elements where they are.
		const FString& ClassPath = GetPathName(Class);
		AppendLiteral(Parts.BeforeName, TEXT("Begin Actor Class="));
		Parts.BeforeName += ClassPath;
		AppendLiteral(Parts.BeforeName, TEXT(" Name="));
		AppendLiteral(Parts.AfterName, TEXT(" Archetype="));
		Parts.AfterName += ClassPath;
		Parts.AfterName.AppendChar(TEXT('\''));
		Parts.AfterName += GetPathName(Archetype);
		Parts.AfterName.AppendChar(TEXT('\''));
		if (bHasBlockTexts)
		{
			Parts.LineBeforeName = Indent(ELevelDepth::Actor) + Parts.BeforeName;
			Parts.LineAfterName = Parts.AfterName + BlockTexts.LineEnd;
		}
		return Parts;
	}

	// Begin Object Class=<class path> Name="<name>" Archetype=<class name>'<archetype path>'
	const FFormatCache::FHeaderParts& FFormatCache::GetComponentHeaderParts(const UObject* Component)
	{
		const UClass* Class = Component->GetClass();
		const UObject* Archetype = GetArchetype(Component);
		bool bIsNew = false;
		FHeaderParts& Parts = ComponentHeaders.FindOrAdd({Class, Archetype}, bIsNew);
		if (!bIsNew)
		{
			return Parts;
		}
		AppendLiteral(Parts.BeforeName, TEXT("Begin Object Class="));
		Parts.BeforeName += GetPathName(Class);
		AppendLiteral(Parts.BeforeName, TEXT(" Name=\""));
		AppendLiteral(Parts.AfterName, TEXT("\" Archetype="));
		Class->GetFName().AppendString(Parts.AfterName);
		Parts.AfterName.AppendChar(TEXT('\''));
		Parts.AfterName += GetPathName(Archetype);
		Parts.AfterName.AppendChar(TEXT('\''));
		if (bHasBlockTexts)
		{
			Parts.LineBeforeName = Indent(ELevelDepth::ActorContent) + Parts.BeforeName;
			Parts.LineAfterName = Parts.AfterName + BlockTexts.LineEnd;
		}
		return Parts;
	}

	const UObject* FFormatCache::GetArchetype(const UObject* Object)
	{
		// Works outward: a component asks for its actor's archetype first, which is the class
		// default object unless the actor is itself a default subobject, and then looks for its
		// own name inside it.
		if (Object->HasAnyFlags(RF_DefaultSubObject) && Object->GetOuter())
		{
			const UObject* OuterArchetype = GetArchetype(Object->GetOuter());
			// An outer that is its own archetype is a default object; its subobject would be found
			// as its own template, so it falls through to the class default.
			if (OuterArchetype && OuterArchetype != Object->GetOuter())
			{
				const FTemplateKey Key{OuterArchetype, Object->GetFName()};
				if (!(Key == LastTemplateKey))
				{
					auto Found = Templates.find(Key);
					if (Found == Templates.end())
					{
						// A failed lookup is stored as null too, so a missing template is searched
						// for once per key.
						Found = Templates.emplace(Key, StaticFindObjectFast(nullptr, const_cast<UObject*>(OuterArchetype), Key.Name)).first;
					}
					LastTemplateKey = Key;
					LastTemplate = Found->second;
				}
				if (UObject* Template = LastTemplate)
				{
					// A subobject of the same name but another class has other properties, so it
					// cannot serve for comparison; the object's own class default does.
					if (Template->GetClass() == Object->GetClass())
					{
						return Template;
					}
				}
			}
		}
		return Object->GetClass()->GetDefaultObject();
	}

	const FString& FFormatCache::GetPathName(const UObject* Object)
	{
		auto Found = PathNames.find(Object);
		if (Found == PathNames.end())
		{
			Found = PathNames.emplace(Object, Object->GetPathName()).first;
		}
		return Found->second;
	}

	int32 GetPortFlags()
	{
		return PPF_Delimited | PPF_ExportsNotFullyQualified | PPF_Copy;
	}

	const FString& Indent(ELevelDepth Depth)
	{
		// Indexed by ELevelDepth, so the entries must follow the enum's order: ActorContent is 3
		// and gives nine spaces.
		static const FString Indents[] = {FString(), FString(TEXT("   ")), FString(TEXT("      ")), FString(TEXT("         ")),
			FString(TEXT("            "))};
		return Indents[int32(Depth)];
	}

	void GetComponents(const AActor* Actor, TArray<UObject*>& OutComponents)
	{
		GetObjectsWithOuter(Actor, OutComponents, false);
		// RemoveAll keeps the remaining objects in order, which a swapping removal would not.
		OutComponents.RemoveAll([](const UObject* Object) { return !Object->HasAnyFlags(RF_DefaultSubObject); });
	}

	void AppendActorHeader(const AActor* Actor, FFormatCache& Cache, FString& Out)
	{
		// The parts without indent and line end are used here; a caller who wants a whole line
		// adds both.
		const FFormatCache::FHeaderParts& Parts = Cache.GetActorHeaderParts(Actor);
		Out += Parts.BeforeName;
		Actor->GetFName().AppendString(Out);
		Out += Parts.AfterName;
	}

	void AppendComponentDeclarationHeader(const UObject* Component, FFormatCache& Cache, FString& Out)
	{
		const FFormatCache::FHeaderParts& Parts = Cache.GetComponentHeaderParts(Component);
		Out += Parts.BeforeName;
		Component->GetFName().AppendString(Out);
		Out += Parts.AfterName;
	}
} // namespace LevelTextFormat
