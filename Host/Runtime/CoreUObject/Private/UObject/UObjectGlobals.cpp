#include "UObject/UObjectGlobals.h"

#include "Templates/Casts.h"
#include "UObject/Class.h"
#include "UObject/HostCodeGen.h"
#include "UObject/Object.h"
#include "UObject/ObjectInitializerStack.h"
#include "UObject/ObjectRegistry.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <algorithm>
#include <cstring>
#include <vector>

DEFINE_LOG_CATEGORY(LogUObjectGlobals);
DEFINE_LOG_CATEGORY(LogObj);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogProperty);
DEFINE_LOG_CATEGORY(LogGarbage);
DEFINE_LOG_CATEGORY(LogScript);

// StaticConstructObject_Internal. With bNameIsFreeInOuter the caller has just found that no object
// of Params.Name is inside Params.Outer, so that lookup is not repeated.
static UObject* ConstructObject(const FStaticConstructObjectParameters& Params, bool bNameIsFreeInOuter);

namespace
{
	// The innermost initializer of this thread; each links to the one it is nested in. (Initial
	// exec: a plain thread-pointer access, not a call per use.)
	thread_local FObjectInitializer* GInnermostInitializer __attribute__((tls_model("initial-exec"))) = nullptr;
	bool GIsCollectingGarbage = false;

	UObject* AsObject(UObjectBase* Object)
	{
		return static_cast<UObject*>(static_cast<UObjectBaseUtility*>(Object));
	}

	// Properties declared by classes that are not native (script classes): the native
	// constructor knows nothing of them.
	template <typename FVisit>
	void ForEachNonNativeProperty(const UClass* Class, FVisit&& Visit)
	{
		for (const UClass* Current = Class; Current && !Current->HasAnyClassFlags(CLASS_Native);
			 Current = Current->GetSuperClass())
		{
			for (TFieldIterator<FProperty> It(Current, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				Visit(*It);
			}
		}
	}

	// memcpy, with the common small sizes as plain moves.
	FORCEINLINE void CopyPlainBytes(uint8* Dest, const uint8* Src, SIZE_T Size)
	{
		switch (Size)
		{
		case 1:
			*Dest = *Src;
			break;
		case 4:
			std::memcpy(Dest, Src, 4);
			break;
		case 8:
			std::memcpy(Dest, Src, 8);
			break;
		case 12:
			std::memcpy(Dest, Src, 12);
			break;
		case 16:
			std::memcpy(Dest, Src, 16);
			break;
		default:
			std::memcpy(Dest, Src, Size);
			break;
		}
	}

	bool HoldsInstancedReference(const FProperty* Property)
	{
		return Property->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference);
	}

	constexpr uint64 TransientPropertyFlags = CPF_Transient | CPF_DuplicateTransient | CPF_NonPIEDuplicateTransient;

	// How CopyPropertiesFrom copies the properties of a native class, worked out once per class:
	// plain data that lies together in memory is copied as one block, other properties one by one.
	// Native classes keep their properties, so a plan holds while the class's property chain
	// starts with the same property and the class keeps its size; all plans are dropped whenever
	// objects are collected (a class may have gone and its address be taken again).
	class FCopyPlans
	{
	public:
		struct FStep
		{
			int32 Offset;
			int32 Size; // plain data: the bytes at Offset; 0: Property copies itself
			const FProperty* Property;
			bool bFromTransientSource;
		};

		static FCopyPlans& Get()
		{
			static FCopyPlans* Plans = new FCopyPlans();
			return *Plans;
		}

		// The steps for Class, or null when the class gets no plan (it is not native).
		const std::vector<FStep>* Find(const UClass* Class, bool bWithTransientSource)
		{
			if (!Class->HasAnyClassFlags(CLASS_Native))
			{
				return nullptr;
			}
			const uint64 Key = (uint64(UPTRINT(Class)) << 1) | (bWithTransientSource ? 1 : 0);
			const int32 Found = ByClass.Find(Key);
			if (Found != INDEX_NONE)
			{
				const FPlan& Plan = Plans[size_t(Found)];
				if (Plan.First == Class->PropertyLink && Plan.PropertiesSize == Class->GetPropertiesSize())
				{
					return &Plan.Steps;
				}
				ByClass.Remove(Key, Found);
			}
			Plans.push_back(Make(Class, bWithTransientSource));
			ByClass.Add(Key, int32(Plans.size() - 1));
			return &Plans.back().Steps;
		}

		void Clear()
		{
			Plans.clear();
			ByClass = TObjectSlotTable<uint64, FKeyTraits>();
		}

	private:
		struct FPlan
		{
			const FProperty* First;
			int32 PropertiesSize;
			std::vector<FStep> Steps;
		};
		struct FKeyTraits
		{
			static uint64 Hash(uint64 Key) { return Key; }
		};

		static FPlan Make(const UClass* Class, bool bWithTransientSource)
		{
			FPlan Plan{Class->PropertyLink, Class->GetPropertiesSize(), {}};
			for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
			{
				if (HoldsInstancedReference(Property))
				{
					continue;
				}
				const bool bFromTransientSource =
					bWithTransientSource && Property->HasAnyPropertyFlags(TransientPropertyFlags);
				if (!Property->HasAnyPropertyFlags(CPF_IsPlainOldData) || Property->ArrayDim < 1)
				{
					Plan.Steps.push_back(FStep{0, 0, Property, bFromTransientSource});
					continue;
				}
				const int32 Offset = Property->GetOffset_ForInternal();
				const int32 Size = Property->ElementSize * Property->ArrayDim;
				FStep* Last = Plan.Steps.empty() ? nullptr : &Plan.Steps.back();
				if (Last && Last->Size > 0 && Last->bFromTransientSource == bFromTransientSource
					&& Last->Offset + Last->Size == Offset)
				{
					Last->Size += Size;
				}
				else if (Size > 0)
				{
					Plan.Steps.push_back(FStep{Offset, Size, nullptr, bFromTransientSource});
				}
			}
			return Plan;
		}

		std::vector<FPlan> Plans;
		TObjectSlotTable<uint64, FKeyTraits> ByClass;
	};

	// Copies every property of Class from Source to Dest, except references to per-instance
	// subobjects (the constructor made those for Dest). With TransientSource, transient properties
	// come from there instead (a duplicate takes them from the class defaults, not the original).
	void CopyPropertiesFrom(UObject* Dest, const UObject* Source, const UClass* Class, const UObject* TransientSource = nullptr)
	{
		if (const std::vector<FCopyPlans::FStep>* Steps = FCopyPlans::Get().Find(Class, TransientSource != nullptr))
		{
			for (const FCopyPlans::FStep& Step : *Steps)
			{
				const UObject* From = Step.bFromTransientSource ? TransientSource : Source;
				if (Step.Size == 0)
				{
					Step.Property->CopyCompleteValue_InContainer(Dest, From);
				}
				else if (From != Dest)
				{
					// What CopyCompleteValue_InContainer does for plain data.
					CopyPlainBytes(reinterpret_cast<uint8*>(Dest) + Step.Offset,
						reinterpret_cast<const uint8*>(From) + Step.Offset, SIZE_T(Step.Size));
				}
			}
			return;
		}
		for (FProperty* Property = Class->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			if (HoldsInstancedReference(Property))
			{
				continue;
			}
			const bool bFromTransientSource = TransientSource && Property->HasAnyPropertyFlags(TransientPropertyFlags);
			Property->CopyCompleteValue_InContainer(Dest, bFromTransientSource ? TransientSource : Source);
		}
	}

	// ---- the garbage collector ----
	// The collection's marks: one bit per slot (the slots are walked from the highest down to
	// order the destruction), and the same mark on the slot's item for lookups by object.
	class FCollectionMarks
	{
	public:
		explicit FCollectionMarks(FObjectRegistry& InRegistry)
			: Registry(InRegistry)
			, Bits((size_t(InRegistry.Num()) + 63) / 64, 0)
		{
		}

		void Mark(int32 Index)
		{
			Registry.GetItem(Index)->bMarkedForCollection = true;
			Bits[size_t(Index) / 64] |= uint64(1) << (Index % 64);
			++NumMarked;
		}
		bool IsMarked(const UObject* Object) const
		{
			const FObjectRegistryItem* Item = Registry.GetItem(Registry.IndexOf(Object));
			return Item && Item->bMarkedForCollection;
		}
		int32 Num() const { return NumMarked; }

		// Visit(Index) for each marked slot, the highest first.
		template <typename FVisit>
		void ForEachMarkedDescending(FVisit&& Visit) const
		{
			for (size_t Word = Bits.size(); Word-- > 0;)
			{
				for (uint64 Left = Bits[Word]; Left != 0;)
				{
					const int32 Bit = 63 - __builtin_clzll(Left);
					Left &= ~(uint64(1) << Bit);
					Visit(int32(Word * 64) + Bit);
				}
			}
		}

	private:
		FObjectRegistry& Registry;
		std::vector<uint64> Bits;
		int32 NumMarked = 0;
	};

	// Clears the survivors' reflected references to marked objects. Which structs can hold a
	// reference at all is worked out once per collection (most are plain values: vectors, colours).
	class FReferenceSweeper
	{
	public:
		explicit FReferenceSweeper(const FCollectionMarks& InMarks)
			: Marks(InMarks)
		{
		}

		void SweepStruct(const UStruct* Struct, void* Container)
		{
			for (FProperty* Property = Struct->PropertyLink; Property; Property = Property->PropertyLinkNext)
			{
				for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				{
					SweepValue(Property, Property->ContainerPtrToValuePtr<void>(Container, Index));
				}
			}
		}

	private:
		// True when the value refers to a marked object (directly, not inside containers).
		bool RefersToMarked(const FProperty* Property, const void* Value) const
		{
			if (CastField<FSoftObjectProperty>(Property))
			{
				const UObject* Referenced = static_cast<const FSoftObjectPtr*>(Value)->GetCachedObjectEvenIfGone();
				return Referenced && Marks.IsMarked(Referenced);
			}
			if (CastField<FWeakObjectProperty>(Property))
			{
				const UObject* Referenced = static_cast<const FWeakObjectPtr*>(Value)->Get(true);
				return Referenced && Marks.IsMarked(Referenced);
			}
			if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				const UObject* Referenced = ObjectProperty->GetObjectPropertyValue(Value);
				return Referenced && Marks.IsMarked(Referenced);
			}
			return false;
		}

		void SweepValue(const FProperty* Property, void* Value)
		{
			if (const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Property))
			{
				const UObject* Referenced = static_cast<FScriptInterface*>(Value)->GetObject();
				if (Referenced && Marks.IsMarked(Referenced))
				{
					InterfaceProperty->SetObjectValue(Value, nullptr);
				}
			}
			else if (CastField<FSoftObjectProperty>(Property))
			{
				// A soft reference keeps its path: only the cached pointer goes.
				if (RefersToMarked(Property, Value))
				{
					static_cast<FSoftObjectPtr*>(Value)->ResetWeakPtr();
				}
			}
			else if (const FWeakObjectProperty* WeakProperty = CastField<FWeakObjectProperty>(Property))
			{
				// Held weakly, but cleared alike, so that nothing points at the freed object's slot.
				if (RefersToMarked(WeakProperty, Value))
				{
					static_cast<FWeakObjectPtr*>(Value)->Reset();
				}
			}
			else if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
			{
				// A key is part of the map's hashing: a pair whose key goes away goes with it.
				FScriptMapHelper Helper(MapProperty, Value);
				for (int32 Index = Helper.GetMaxIndex() - 1; Index >= 0; --Index)
				{
					if (!Helper.IsValidIndex(Index))
					{
						continue;
					}
					if (RefersToMarked(MapProperty->KeyProp, Helper.GetKeyPtr(Index)))
					{
						Helper.RemoveAt(Index);
						continue;
					}
					SweepValue(MapProperty->ValueProp, Helper.GetValuePtr(Index));
				}
			}
			else if (const FSetProperty* SetProperty = CastField<FSetProperty>(Property))
			{
				FScriptSetHelper Helper(SetProperty, Value);
				for (int32 Index = Helper.GetMaxIndex() - 1; Index >= 0; --Index)
				{
					if (Helper.IsValidIndex(Index) && RefersToMarked(SetProperty->ElementProp, Helper.GetElementPtr(Index)))
					{
						Helper.RemoveAt(Index);
					}
				}
			}
			else if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property))
			{
				UObject* Referenced = ObjectProperty->GetObjectPropertyValue(Value);
				if (Referenced && Marks.IsMarked(Referenced))
				{
					ObjectProperty->SetObjectPropertyValue(Value, nullptr);
				}
			}
			else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
			{
				if (StructProperty->Struct && MayHoldReferences(StructProperty->Struct))
				{
					SweepStruct(StructProperty->Struct, Value);
				}
			}
			else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				FScriptArrayHelper Helper(ArrayProperty, Value);
				for (int32 Index = 0; Index < Helper.Num(); ++Index)
				{
					SweepValue(ArrayProperty->Inner, Helper.GetRawPtr(Index));
				}
			}
		}

		static bool MayHoldReferencesUncached(const FProperty* Property, FReferenceSweeper& Sweeper)
		{
			if (CastField<FObjectPropertyBase>(Property) || CastField<FArrayProperty>(Property) || CastField<FMapProperty>(Property)
				|| CastField<FSetProperty>(Property) || CastField<FInterfaceProperty>(Property))
			{
				return true;
			}
			const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
			return StructProperty && StructProperty->Struct && Sweeper.MayHoldReferences(StructProperty->Struct);
		}

		bool MayHoldReferences(const UStruct* Struct)
		{
			for (const FStructAnswer& Answer : Answers)
			{
				if (Answer.Struct == Struct)
				{
					return Answer.bMayHoldReferences;
				}
			}
			// Structs cannot contain themselves by value, so the recursion ends.
			bool bMayHoldReferences = false;
			for (FProperty* Property = Struct->PropertyLink; Property && !bMayHoldReferences;
				 Property = Property->PropertyLinkNext)
			{
				bMayHoldReferences = MayHoldReferencesUncached(Property, *this);
			}
			Answers.push_back(FStructAnswer{Struct, bMayHoldReferences});
			return bMayHoldReferences;
		}

		struct FStructAnswer
		{
			const UStruct* Struct;
			bool bMayHoldReferences;
		};
		const FCollectionMarks& Marks;
		std::vector<FStructAnswer> Answers;
	};

	// How many outers the object in slot Index has (from the registry: the objects stay untouched,
	// which matters when there are millions of them).
	int32 DepthOf(const FObjectRegistry& Registry, int32 Index)
	{
		int32 Depth = 0;
		for (int32 Outer = Registry.GetItem(Index)->OuterIndex; Outer != INDEX_NONE;
			 Outer = Registry.GetItem(Outer)->OuterIndex)
		{
			++Depth;
		}
		return Depth;
	}

	// The kind of the object in Item, from the registry or else from its class.
	EObjectKind KindOf(const FObjectRegistryItem& Item)
	{
		if (Item.Kind != EObjectKind::Unknown)
		{
			return Item.Kind;
		}
		const UObject* Object = AsObject(Item.Object);
		return Object->IsA(UStruct::StaticClass()) ? EObjectKind::Struct
			: Object->IsA(UField::StaticClass())   ? EObjectKind::Field
												   : EObjectKind::Instance;
	}

	// Marks every object the collection frees: the pending-kill objects that are neither rooted
	// nor kept by KeepFlags, and everything that cannot outlive them (the objects inside them, the
	// instances of their classes, the children of their types). Survivors collects the slots of
	// the objects left unmarked by the first pass (some may be marked later).
	void MarkGarbage(
		FObjectRegistry& Registry, EObjectFlags KeepFlags, FCollectionMarks& Marks, std::vector<int32>& Survivors)
	{
		bool bMarkedStruct = false;
		std::vector<int32> Inner;
		auto Mark = [&](int32 Index) {
			Marks.Mark(Index);
			bMarkedStruct = bMarkedStruct || KindOf(*Registry.GetItem(Index)) == EObjectKind::Struct;
		};
		for (int32 Index = 0; Index < Registry.Num(); ++Index)
		{
			FObjectRegistryItem* Item = Registry.GetItem(Index);
			if (!Item->Object || Item->bMarkedForCollection)
			{
				continue;
			}
			if (!Item->IsPendingKill() || Item->IsRootSet()
				|| (KeepFlags != RF_NoFlags && AsObject(Item->Object)->HasAnyFlags(KeepFlags)))
			{
				Survivors.push_back(Index);
				continue;
			}
			Mark(Index);
			// Everything inside it, at any depth.
			Inner.push_back(Index);
			while (!Inner.empty())
			{
				const int32 OuterIndex = Inner.back();
				Inner.pop_back();
				Registry.ForEachChild(OuterIndex, [&](int32 Child) {
					if (!Registry.GetItem(Child)->bMarkedForCollection)
					{
						Mark(Child);
						Inner.push_back(Child);
					}
				});
			}
		}
		if (!bMarkedStruct)
		{
			// No class or struct goes: no instance or child type loses its type.
			return;
		}
		// Types go too: repeat until the marks settle, since an object may be inside a doomed
		// one, of a doomed class or derived from a doomed type, in any order of slots.
		for (bool bGrew = true; bGrew;)
		{
			bGrew = false;
			for (int32 Index = 0; Index < Registry.Num(); ++Index)
			{
				FObjectRegistryItem* Item = Registry.GetItem(Index);
				if (!Item->Object || Item->bMarkedForCollection)
				{
					continue;
				}
				UObject* Object = AsObject(Item->Object);
				const FObjectRegistryItem* OuterItem = Registry.GetItem(Item->OuterIndex);
				const UStruct* AsStruct = Cast<UStruct>(Object);
				if ((OuterItem && OuterItem->bMarkedForCollection) || Marks.IsMarked(Object->GetClass())
					|| (AsStruct && AsStruct->GetSuperStruct() && Marks.IsMarked(AsStruct->GetSuperStruct())))
				{
					Mark(Index);
					bGrew = true;
				}
			}
		}
	}

	// Visit(Object) for each of Objects in turn. Doomed objects lie all over memory and each pass
	// over them touches every one, so the object a few steps ahead is fetched while this one is
	// worked on.
	template <typename FVisit>
	void ForEachPrefetched(const std::vector<UObject*>& Objects, FVisit&& Visit)
	{
		constexpr size_t Distance = 8;
		const size_t Num = Objects.size();
		for (size_t Position = 0; Position < Num; ++Position)
		{
			if (Position + Distance < Num)
			{
				__builtin_prefetch(Objects[Position + Distance], 1);
			}
			Visit(Objects[Position]);
		}
	}

	// The marked objects in the order they are destroyed: inner objects before their outers; at
	// one depth, instances before type objects (an instance needs its class until its destructor
	// has run); among equals, the newest (highest slot) first. A counting sort by rank (depth,
	// kind) of the marked slots taken from the highest down.
	class FDestructionOrder
	{
	public:
		FDestructionOrder(const FObjectRegistry& Registry, const FCollectionMarks& Marks)
		{
			std::vector<UObject*> Marked;
			std::vector<int32> Ranks;
			Marked.reserve(size_t(Marks.Num()));
			Ranks.reserve(size_t(Marks.Num()));
			int32 MaxDepth = 0;
			Marks.ForEachMarkedDescending([&](int32 Index) {
				const FObjectRegistryItem& Item = *Registry.GetItem(Index);
				const int32 Depth = DepthOf(Registry, Index);
				MaxDepth = std::max(MaxDepth, Depth);
				Marked.push_back(AsObject(Item.Object));
				Ranks.push_back(Depth * 2 + (KindOf(Item) != EObjectKind::Instance ? 1 : 0)); // made a rank below
			});
			// Rank: deeper first, then instances before types.
			std::vector<size_t> Starts(size_t(MaxDepth + 1) * 2 + 1, 0);
			for (int32& Rank : Ranks)
			{
				Rank = (MaxDepth - Rank / 2) * 2 + Rank % 2;
				++Starts[size_t(Rank) + 1];
			}
			for (size_t Rank = 1; Rank < Starts.size(); ++Rank)
			{
				Starts[Rank] += Starts[Rank - 1];
			}
			Objects.resize(Marked.size());
			for (size_t Position = 0; Position < Marked.size(); ++Position)
			{
				Objects[Starts[size_t(Ranks[Position])]++] = Marked[Position];
			}
		}

		const std::vector<UObject*>& Get() const { return Objects; }

	private:
		std::vector<UObject*> Objects;
	};
} // namespace

// =============================================================================================
// FObjectInitializerStack
// =============================================================================================
void FObjectInitializerStack::Push(FObjectInitializer* Initializer)
{
	Initializer->EnclosingInitializer = GInnermostInitializer;
	GInnermostInitializer = Initializer;
}

void FObjectInitializerStack::Pop(FObjectInitializer* Initializer)
{
	// Normally the innermost; otherwise it leaves the middle of the chain.
	for (FObjectInitializer** Link = &GInnermostInitializer; *Link; Link = &(*Link)->EnclosingInitializer)
	{
		if (*Link == Initializer)
		{
			*Link = Initializer->EnclosingInitializer;
			Initializer->EnclosingInitializer = nullptr;
			return;
		}
	}
}

FObjectInitializer* FObjectInitializerStack::Top()
{
	return GInnermostInitializer;
}

FObjectInitializer* FObjectInitializerStack::FindFor(const UObject* Object)
{
	for (FObjectInitializer* Initializer = GInnermostInitializer; Initializer;
		 Initializer = Initializer->EnclosingInitializer)
	{
		if (Initializer->GetObj() == Object)
		{
			return Initializer;
		}
	}
	return nullptr;
}

bool FObjectInitializerStack::IsEmpty()
{
	return GInnermostInitializer == nullptr;
}

bool IsInConstructor()
{
	return !FObjectInitializerStack::IsEmpty();
}

// =============================================================================================
// FObjectInitializer
// =============================================================================================
FObjectInitializer::FObjectInitializer() = default;

FObjectInitializer::FObjectInitializer(UObject* InObj, UObject* InObjectArchetype,
	bool bInCopyTransientsFromClassDefaults, bool bInShouldInitializeProps)
	: Obj(InObj)
	, ObjectArchetype(InObjectArchetype)
	, bCopyTransientsFromClassDefaults(bInCopyTransientsFromClassDefaults)
	, bShouldInitializePropsFromArchetype(bInShouldInitializeProps)
{
	FObjectInitializerStack::Push(this);
}

FObjectInitializer::~FObjectInitializer()
{
	if (Obj)
	{
		FObjectInitializerStack::Pop(this);
	}
}

UClass* FObjectInitializer::GetClass() const
{
	return Obj ? Obj->GetClass() : nullptr;
}

FObjectInitializer& FObjectInitializer::Get()
{
	FObjectInitializer* Top = FObjectInitializerStack::Top();
	checkf(Top, TEXT("No object initializer found: FObjectInitializer::Get() is only valid inside a constructor run by NewObject"));
	return *Top;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType,
	UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	if (!Outer)
	{
		Outer = Obj;
	}
	if (SubobjectFName.IsNone())
	{
		UE_LOG(LogObj, Error, TEXT("Default subobjects of %s need a name"), *GetNameSafe(Outer));
		return nullptr;
	}
	UClass* ClassToCreate = ClassToCreateByDefault;
	for (const FOverride& Override : SubobjectOverrides)
	{
		if (Override.Name != SubobjectFName)
		{
			continue;
		}
		if (!Override.Class)
		{
			if (!bIsRequired)
			{
				return nullptr;
			}
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s is required and cannot be left out"),
				*SubobjectFName.ToString(), *GetNameSafe(Outer));
		}
		else if (Override.Class->IsChildOf(ReturnType))
		{
			ClassToCreate = Override.Class;
		}
		else
		{
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s: class %s is not a %s"), *SubobjectFName.ToString(),
				*GetNameSafe(Outer), *Override.Class->GetName(), *ReturnType->GetName());
		}
	}
	if (!ClassToCreate || ClassToCreate->HasAnyClassFlags(CLASS_Abstract))
	{
		if (bIsRequired)
		{
			UE_LOG(LogObj, Error, TEXT("Default subobject %s of %s: class %s is abstract"), *SubobjectFName.ToString(),
				*GetNameSafe(Outer), ClassToCreate ? *ClassToCreate->GetName() : TEXT("None"));
		}
		return nullptr;
	}
	if (UObject* Existing = StaticFindObjectFastInternal(nullptr, Outer, SubobjectFName))
	{
		UE_LOG(LogObj, Error, TEXT("Default subobject %s already exists in %s"), *SubobjectFName.ToString(),
			*Outer->GetFullName());
		return Existing->IsA(ReturnType) ? Existing : nullptr;
	}

	EObjectFlags SubobjectFlags = Outer->GetMaskedFlags(RF_PropagateToSubObjects) | RF_DefaultSubObject;
	if (bIsTransient)
	{
		SubobjectFlags |= RF_Transient;
	}
	if (Outer->HasAnyFlags(RF_ClassDefaultObject))
	{
		SubobjectFlags |= RF_ArchetypeObject;
	}

	// The same-named subobject of the outer's archetype holds the defaults (edited in a script
	// class's default object, for instance).
	UObject* Template = nullptr;
	if (Outer == Obj && ObjectArchetype)
	{
		UObject* Candidate = StaticFindObjectFastInternal(nullptr, ObjectArchetype, SubobjectFName);
		if (Candidate && Candidate->GetClass() == ClassToCreate)
		{
			Template = Candidate;
		}
	}

	FStaticConstructObjectParameters Params(ClassToCreate);
	Params.Outer = Outer;
	Params.Name = SubobjectFName;
	Params.SetFlags = SubobjectFlags;
	Params.Template = Template;
	return ConstructObject(Params, /*bNameIsFreeInOuter*/ true);
}

const FObjectInitializer& FObjectInitializer::SetDefaultSubobjectClass(FName SubobjectName, UClass* Class) const
{
	for (FOverride& Override : SubobjectOverrides)
	{
		if (Override.Name == SubobjectName)
		{
			Override.Class = Class;
			return *this;
		}
	}
	SubobjectOverrides.Add(FOverride{SubobjectName, Class});
	return *this;
}

const FObjectInitializer& FObjectInitializer::DoNotCreateDefaultSubobject(FName SubobjectName) const
{
	return SetDefaultSubobjectClass(SubobjectName, nullptr);
}

void FObjectInitializer::PostConstructInit()
{
	if (bIsPostConstructDone || !Obj)
	{
		return;
	}
	bIsPostConstructDone = true;
	UClass* Class = Obj->GetClass();

	// Properties of script classes were not made by any constructor.
	ForEachNonNativeProperty(Class, [this](FProperty* Property) { Property->InitializeValue_InContainer(Obj); });

	if (bShouldInitializePropsFromArchetype && ObjectArchetype && ObjectArchetype != Obj)
	{
		UClass* ArchetypeClass = ObjectArchetype->GetClass();
		const bool bArchetypeIsOwnDefault = ObjectArchetype == Class->GetDefaultObject(false);
		if (Obj->HasAnyFlags(RF_ClassDefaultObject))
		{
			// A default object starts from its parent's; native parents' values came from the constructor.
			if (!ArchetypeClass->HasAnyClassFlags(CLASS_Native))
			{
				CopyPropertiesFrom(Obj, ObjectArchetype, ArchetypeClass);
			}
		}
		else if (!bArchetypeIsOwnDefault || !Class->HasAnyClassFlags(CLASS_Native))
		{
			// An explicit template, or the default object of a script class: start from all its values.
			if (Class->IsChildOf(ArchetypeClass))
			{
				const UObject* ClassDefaults = bCopyTransientsFromClassDefaults ? Class->GetDefaultObject(false) : nullptr;
				CopyPropertiesFrom(Obj, ObjectArchetype, ArchetypeClass, ClassDefaults == Obj ? nullptr : ClassDefaults);
			}
			else
			{
				UE_LOG(LogUObjectGlobals, Warning, TEXT("Template %s for %s is of an unrelated class; not used"),
					*ObjectArchetype->GetFullName(), *Obj->GetFullName());
			}
		}
	}

	Obj->ClearFlags(RF_NeedInitialization);
	Obj->PostInitProperties();
	if (Obj->HasAnyFlags(RF_ClassDefaultObject))
	{
		Obj->PostCDOContruct();
	}
}

// =============================================================================================
// Construction
// =============================================================================================
FStaticConstructObjectParameters::FStaticConstructObjectParameters(const UClass* InClass)
	: Class(InClass)
{
}

bool CanCreateObjectAs(const UClass* Class, const UClass* RequiredClass)
{
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: no class given (expected a %s)"),
			RequiredClass ? *RequiredClass->GetName() : TEXT("class"));
		return false;
	}
	if (RequiredClass && !Class->IsChildOf(RequiredClass))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s is not a %s"), *Class->GetName(), *RequiredClass->GetName());
		return false;
	}
	return true;
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	return ConstructObject(Params, false);
}

static UObject* ConstructObject(const FStaticConstructObjectParameters& Params, bool bNameIsFreeInOuter)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: no class given"));
		return nullptr;
	}
	const bool bIsDefaultObject = (Params.SetFlags & RF_ClassDefaultObject) != 0;
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !bIsDefaultObject)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: the class is abstract"),
			*Class->GetName());
		return nullptr;
	}
	if (!Class->ClassConstructor)
	{
		Class->Bind();
		if (!Class->ClassConstructor)
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s: the class has no constructor"),
				*Class->GetName());
			return nullptr;
		}
	}

	UObject* Outer = Params.Outer;
	if ((UObject*)Outer == (UObject*)ANY_PACKAGE)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Cannot create an object of class %s inside ANY_PACKAGE"), *Class->GetName());
		return nullptr;
	}
	if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Object of class %s made without an outer; it goes into the transient package"),
			*Class->GetName());
		Outer = GetTransientPackage();
	}

	FName Name = Params.Name;
	if (Name.IsNone())
	{
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else if (UObject* Existing =
				 bNameIsFreeInOuter && Outer == Params.Outer ? nullptr : StaticFindObjectFastInternal(nullptr, Outer, Name))
	{
		const FName UniqueName = MakeUniqueObjectName(Outer, Class, Name);
		UE_LOG(LogUObjectGlobals, Warning, TEXT("%s already exists; the new %s is named %s"), *Existing->GetFullName(),
			*Class->GetName(), *UniqueName.ToString());
		Name = UniqueName;
	}

	// The archetype must exist before this object's memory is taken (making it may construct objects).
	UObject* Archetype = Params.Template;
	if (!Archetype)
	{
		if (bIsDefaultObject)
		{
			UClass* SuperClass = Class->GetSuperClass();
			Archetype = SuperClass ? SuperClass->GetDefaultObject() : nullptr;
		}
		else
		{
			Archetype = Class->GetDefaultObject();
		}
	}

	EObjectFlags Flags = Params.SetFlags | RF_NeedInitialization;
	// Not constructed yet: only the address is wanted (UObjectBase sits at the start of every object).
	UObject* Obj = reinterpret_cast<UObject*>(FUObjectAllocator::AllocateAndRegister(Class, Outer, Name, Flags,
		Class->GetPropertiesSize(), Class->GetMinAlignment(), Params.InternalSetFlags,
		FObjectRegistry::Get().KindOfInstancesOf(Class)));
	if (bIsDefaultObject)
	{
		// Visible as the default object while its own constructor runs.
		Class->ClassDefaultObject = Obj;
	}
	{
		FObjectInitializer Initializer(Obj, Archetype, Params.bCopyTransientsFromClassDefaults, true);
		(*Class->ClassConstructor)(Initializer);
		Initializer.PostConstructInit();
	}
	return Obj;
}

UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName, EObjectFlags FlagMask,
	UClass* DestClass)
{
	if (!SourceObject)
	{
		return nullptr;
	}
	UClass* Class = DestClass ? DestClass : SourceObject->GetClass();
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = DestOuter;
	Params.Name = DestName;
	Params.SetFlags = SourceObject->GetMaskedFlags(FlagMask) & ~(RF_ClassDefaultObject | RF_ArchetypeObject);
	Params.Template = const_cast<UObject*>(SourceObject);
	return StaticConstructObject_Internal(Params);
}

// The names differ from the base only in their numbers: they share its table entry, so making
// any number of them adds nothing to the name table.
FName MakeUniqueObjectName(UObject* Parent, const UClass* Class, FName BaseName)
{
	UClass* CountingClass = const_cast<UClass*>(Class);
	const FName Base = !BaseName.IsNone() ? BaseName : (Class ? Class->GetFName() : FName(NAME_Object));
	for (;;)
	{
		int32 Number = 0;
		if (CountingClass)
		{
			// The stored number is one more than the printed one and must stay an int32.
			if (CountingClass->ClassUnique >= MAX_int32 - 1)
			{
				CountingClass->ClassUnique = 0;
			}
			Number = CountingClass->ClassUnique++;
		}
		const FName Candidate(Base, NAME_EXTERNAL_TO_INTERNAL(Number));
		if (!CountingClass)
		{
			return Candidate;
		}
		if (Candidate != BaseName && !FObjectRegistry::Get().MayBeTaken(Candidate))
		{
			return Candidate;
		}
		if (Candidate != BaseName && !FObjectRegistry::Get().FindInOuter((const UObjectBase*)Parent, Candidate))
		{
			return Candidate;
		}
	}
}

namespace
{
	UPackage* GTransientPackage = nullptr;
}

UPackage* GetTransientPackage()
{
	if (!GTransientPackage)
	{
		GTransientPackage = CreatePackage(TEXT("/Engine/Transient"));
		GTransientPackage->SetFlags(RF_Transient);
		GTransientPackage->AddToRoot();
	}
	return GTransientPackage;
}

UPackage* FindTransientPackage()
{
	return GTransientPackage;
}

UObject* GetTransientOuterForNewObject()
{
	return GetTransientPackage();
}

UObject* GetClassDefaultObject(const UClass* Class)
{
	return Class ? Class->GetDefaultObject() : nullptr;
}

// =============================================================================================
// Finding
// =============================================================================================
namespace
{
	bool MatchesClass(const UObject* Object, const UClass* Class, bool bExactClass)
	{
		return !Class || (bExactClass ? Object->GetClass() == Class : Object->IsA(Class));
	}

	// Strips "Class'Path'" or Class'"Path"' down to Path, and surrounding quotes.
	FString StripObjectReference(const TCHAR* Name)
	{
		FString Path(Name);
		Path.TrimStartAndEndInline();
		int32 FirstQuote = INDEX_NONE;
		if (Path.FindChar(TEXT('\''), FirstQuote) && Path.EndsWith(TEXT("'")) && FirstQuote < Path.Len() - 1)
		{
			Path = Path.Mid(FirstQuote + 1, Path.Len() - FirstQuote - 2);
		}
		if (Path.Len() >= 2 && Path.StartsWith(TEXT("\"")) && Path.EndsWith(TEXT("\"")))
		{
			Path = Path.Mid(1, Path.Len() - 2);
		}
		return Path;
	}

	// Follows "A.B:C" from Start (null: the top level). Every step but the last may be any class.
	UObject* ResolvePath(const UObject* Start, const FString& Path, const UClass* Class, bool bExactClass)
	{
		TArray<FString> Parts;
		const TCHAR* Delimiters[] = {TEXT("."), TEXT(":")};
		Path.ParseIntoArray(Parts, Delimiters, 2, true);
		if (Parts.Num() == 0)
		{
			return nullptr;
		}
		const UObjectBase* Current = (const UObjectBase*)Start;
		for (int32 Index = 0; Index < Parts.Num(); ++Index)
		{
			UObjectBase* Next = FObjectRegistry::Get().FindInOuter(Current, FName(*Parts[Index]));
			if (!Next)
			{
				return nullptr;
			}
			Current = Next;
		}
		UObject* Found = AsObject(const_cast<UObjectBase*>(Current));
		return MatchesClass(Found, Class, bExactClass) ? Found : nullptr;
	}
} // namespace

UObject* StaticFindObjectFastInternal(const UClass* Class, const UObject* InOuter, FName InName, bool ExactClass,
	bool AnyPackage, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	auto IsAcceptable = [&](UObject* Object) {
		return Object && MatchesClass(Object, Class, ExactClass) && !Object->HasAnyFlags(ExclusiveFlags)
			&& (ExclusiveInternalFlags == EInternalObjectFlags::None
				|| !Object->HasAnyInternalFlags(ExclusiveInternalFlags));
	};
	if (AnyPackage || (const UObject*)InOuter == (const UObject*)ANY_PACKAGE)
	{
		UObject* Result = nullptr;
		FObjectRegistry::Get().ForEachNamed(InName, [&](UObjectBase* Candidate) {
			UObject* Object = AsObject(Candidate);
			// Prefer objects that sit directly in a package (the engine's top-level assets and types).
			if (IsAcceptable(Object) && (!Result || (!Result->GetOuter() || !Result->GetOuter()->IsA<UPackage>())))
			{
				Result = Object;
			}
		});
		return Result;
	}
	UObject* Object = AsObject(FObjectRegistry::Get().FindInOuter((const UObjectBase*)InOuter, InName));
	return IsAcceptable(Object) ? Object : nullptr;
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, bool AnyPackage,
	EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	ProcessNewlyLoadedUObjects();
	return StaticFindObjectFastInternal(Class, InOuter, InName, ExactClass, AnyPackage, ExclusiveFlags,
		ExclusiveInternalFlags);
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	ProcessNewlyLoadedUObjects();
	if (!Name || !*Name)
	{
		return nullptr;
	}
	// A plain name ("StaticMeshActor", the class written before every reference in a level) needs
	// no stripping and no path walk; a name the table does not have names no object.
	bool bPlainName = true;
	for (const TCHAR* Char = Name; *Char && bPlainName; ++Char)
	{
		bPlainName = *Char != TEXT('.') && *Char != TEXT(':') && *Char != TEXT('\'') && *Char != TEXT('"') && *Char != TEXT(' ')
			&& *Char != TEXT('\t') && *Char != TEXT('\r') && *Char != TEXT('\n');
	}
	if (bPlainName)
	{
		const FName PlainName(Name, FNAME_Find);
		if (PlainName.IsNone())
		{
			return nullptr;
		}
		const bool bAnyPackage = (UObject*)InOuter == (UObject*)ANY_PACKAGE;
		return StaticFindObjectFastInternal(Class, bAnyPackage ? nullptr : InOuter, PlainName, ExactClass, bAnyPackage);
	}
	const FString Path = StripObjectReference(Name);
	if (Path.IsEmpty() || Path == TEXT("None"))
	{
		return nullptr;
	}
	const bool bIsPath = Path.Contains(TEXT(".")) || Path.Contains(TEXT(":"));
	if ((UObject*)InOuter == (UObject*)ANY_PACKAGE)
	{
		return bIsPath ? ResolvePath(nullptr, Path, Class, ExactClass)
					   : StaticFindObjectFastInternal(Class, nullptr, FName(*Path), ExactClass, true);
	}
	if (!bIsPath)
	{
		return StaticFindObjectFastInternal(Class, InOuter, FName(*Path), ExactClass);
	}
	return ResolvePath(InOuter, Path, Class, ExactClass);
}

UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	UObject* Result = StaticFindObject(Class, InOuter, Name, ExactClass);
	checkf(Result, TEXT("Failed to find object '%s %s.%s'"), Class ? *Class->GetName() : TEXT("Object"),
		InOuter && (UObject*)InOuter != (UObject*)ANY_PACKAGE ? *InOuter->GetPathName() : TEXT("None"), Name ? Name : TEXT(""));
	return Result;
}

UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	(void)Filename;
	UObject* Result = StaticFindObject(Class, InOuter, Name);
	if (!Result && !(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), Class ? *Class->GetName() : TEXT("Object"),
			Name ? Name : TEXT(""));
	}
	return Result;
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags)
{
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags));
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("LoadClass: %s is not a child class of %s"), *Class->GetPathName(),
			*BaseClass->GetPathName());
		return nullptr;
	}
	return Class;
}

// =============================================================================================
// Packages
// =============================================================================================
UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		return nullptr;
	}
	UObject* Found = StaticFindObjectFastInternal(UPackage::StaticClass(), InOuter, FName(PackageName));
	return static_cast<UPackage*>(Found);
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	return CreatePackage(nullptr, PackageName);
}

UPackage* CreatePackage(UObject* InOuter, const TCHAR* PackageName)
{
	FName Name;
	if (PackageName && *PackageName)
	{
		Name = FName(PackageName);
		if (UPackage* Existing = FindPackage(InOuter, PackageName))
		{
			return Existing;
		}
	}
	else
	{
		Name = MakeUniqueObjectName(InOuter, UPackage::StaticClass(), FName(TEXT("/Temp/Untitled")));
	}
	FStaticConstructObjectParameters Params(UPackage::StaticClass());
	Params.Outer = InOuter;
	Params.Name = Name;
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

// =============================================================================================
// Garbage collection
// =============================================================================================
bool IsGarbageCollecting()
{
	return GIsCollectingGarbage;
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	(void)bPerformFullPurge;
	if (GIsCollectingGarbage)
	{
		return;
	}
	GIsCollectingGarbage = true;
	FObjectRegistry& Registry = FObjectRegistry::Get();

	FCollectionMarks Marks(Registry);
	std::vector<int32> Survivors;
	MarkGarbage(Registry, KeepFlags, Marks, Survivors);
	if (Marks.Num() == 0)
	{
		GIsCollectingGarbage = false;
		return;
	}

	// Reflected references held by the survivors are cleared first.
	FReferenceSweeper Sweeper(Marks);
	for (const int32 Index : Survivors)
	{
		const FObjectRegistryItem* Item = Registry.GetItem(Index);
		if (Item->bMarkedForCollection)
		{
			continue;
		}
		UObject* Object = AsObject(Item->Object);
		if (UClass* Class = Object->GetClass())
		{
			Sweeper.SweepStruct(Class, Object);
		}
	}

	const FDestructionOrder Order(Registry, Marks);
	// Class default objects whose class goes too: found while every marked object is still there.
	std::vector<const UObject*> DefaultsOfCollectedClasses;
	ForEachPrefetched(Order.Get(), [&](UObject* Object) {
		if (Object->HasAnyFlags(RF_ClassDefaultObject) && Object->GetClass() && Marks.IsMarked(Object->GetClass()))
		{
			DefaultsOfCollectedClasses.push_back(Object);
		}
		Object->ConditionalBeginDestroy();
	});
	ForEachPrefetched(Order.Get(), [](UObject* Object) { Object->ConditionalFinishDestroy(); });
	ForEachPrefetched(Order.Get(), [&](UObject* Object) {
		UClass* Class = Object->GetClass();
		if (Object->HasAnyFlags(RF_ClassDefaultObject) && Class && Class->ClassDefaultObject == Object
			&& std::find(DefaultsOfCollectedClasses.begin(), DefaultsOfCollectedClasses.end(), Object)
				== DefaultsOfCollectedClasses.end())
		{
			Class->ClassDefaultObject = nullptr;
		}
		if (Class)
		{
			ForEachNonNativeProperty(Class, [Object](FProperty* Property) { Property->DestroyValue_InContainer(Object); });
		}
		FUObjectAllocator::Destroy(Object);
	});
	ForEachPrefetched(Order.Get(), [](UObject* Object) { FUObjectAllocator::FreeMemory(Object); });
	// Classes may have gone: what is remembered of them goes too.
	Registry.ForgetClassKinds();
	FCopyPlans::Get().Clear();
	UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects"), (int32)Order.Get().size());
	Registry.CompactFreeSlots();
	GIsCollectingGarbage = false;
}
