/*
 * Builds the reflection objects of compiled-in types (classes, structs, enums, functions and their
 * properties) from parameter tables. Registration merely queues a function pointer;
 * ProcessNewlyLoadedUObjects drains the queue in batches, enums before structs before classes, and
 * then makes the classes' default objects. The Construct functions fill a pointer owned by the
 * caller once and publish the new object there before its members are built, so a type reached
 * again midway is found instead of made twice. Properties come from builder functions named in the
 * params, and a container's builder calls the builder of its inner property. Shared state is the
 * queue, the flag that a drain is running, and the tables of delegate signatures and interface
 * casts.
 */
#include "Host/CodeGen.h"

#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "Host/PropertyFactory.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <cstddef>
#include <new>
#include <vector>

namespace
{
	// Enums, functions and properties get this set. Classes use the one below, which adds
	// RF_Standalone, and structs bring their flags in their params.
	constexpr EObjectFlags NativeTypeFlags = RF_Public | RF_Transient | RF_MarkAsNative;
	constexpr EObjectFlags NativeClassFlags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsNative;

	// One queued type. The two strings are held as bare pointers, so they must outlive the entry,
	// as literals do.
	struct FPendingRegistration
	{
		HostCodeGen::ERegisteredKind Kind;
		const TCHAR* PackageName;
		const TCHAR* Name;
		UObject* (*Register)();
	};

	// The vector is made by the first call and is not deleted, so it is still there while static
	// destructors run at exit.
	std::vector<FPendingRegistration>& PendingRegistrations()
	{
		// Filled by static initialisers of any library, so it must exist before all of them.
		static auto* Pending = new std::vector<FPendingRegistration>();
		return *Pending;
	}

	// True while the queue is drained. A nested call to ProcessNewlyLoadedUObjects then returns at
	// once, and the outer loop picks up whatever was queued meanwhile.
	bool GIsProcessingRegistrations = false;

	// Tied to a scope, so the flag is cleared however the drain is left.
	struct FProcessingScope
	{
		FProcessingScope() { GIsProcessingRegistrations = true; }
		~FProcessingScope() { GIsProcessingRegistrations = false; }
	};

	FName NameFromUTF8(const char* NameUTF8)
	{
		return FName(UTF8_TO_TCHAR(NameUTF8));
	}

	// The package a compiled-in type lives in, made on first use.
	UPackage* CompiledInPackage(const TCHAR* PackageName)
	{
		UPackage* Package = CreatePackage(PackageName);
		Package->SetPackageFlags(PKG_CompiledIn);
		return Package;
	}

	// The array may be null when NumMetaData is 0, since the loop then doesn't read it;
	// InnerParamsOf relies on this.
	void ApplyMetaData(FField* Field, const HostCodeGen::FPropertyParams& Params)
	{
		for (int32 Index = 0; Index < Params.NumMetaData; ++Index)
		{
			const HostCodeGen::FMetaDataPairParam& Pair = Params.MetaDataArray[Index];
			Field->SetMetaData(FName(UTF8_TO_TCHAR(Pair.NameUTF8)), FString(UTF8_TO_TCHAR(Pair.ValueUTF8)));
		}
	}

	void ApplyMetaData(UField* Field, const HostCodeGen::FMetaDataPairParam* Pairs, int32 NumPairs)
	{
		for (int32 Index = 0; Index < NumPairs; ++Index)
		{
			Field->SetMetaData(FName(UTF8_TO_TCHAR(Pairs[Index].NameUTF8)), UTF8_TO_TCHAR(Pairs[Index].ValueUTF8));
		}
	}

	// Appends the properties in declaration order.
	void AddProperties(UStruct* Owner, const HostCodeGen::FPropertyParams* const* PropertyArray, int32 NumProperties)
	{
		// Tail is the address of the link to fill next: ChildProperties itself for an empty list,
		// otherwise the Next of the last field. With A and B already there it ends at B's Next, so
		// the empty list needs no case of its own and each append needs no new walk.
		FField** Tail = &Owner->ChildProperties;
		while (*Tail)
		{
			Tail = &(*Tail)->Next;
		}
		for (int32 Index = 0; Index < NumProperties; ++Index)
		{
			const HostCodeGen::FPropertyParams& Params = *PropertyArray[Index];
			// The params carry their own builder, which decides the property's class; this loop
			// needs to know none of them.
			FProperty* Property = Params.NewProperty(FFieldVariant(Owner), Params);
			if (!Property)
			{
				// Tail has not moved, so the next property is linked in this one's place and the
				// list has no gap.
				continue;
			}
			Property->Next = nullptr;
			*Tail = Property;
			Tail = &Property->Next;
		}
	}

	// For property classes whose constructor needs just the common arguments. Those that take one
	// more (a struct, a class, container ops) are constructed by their own builders.
	template <typename TPropertyClass>
	TPropertyClass* MakeProperty(FFieldVariant InOwner, const HostCodeGen::FPropertyParams& Params)
	{
		TPropertyClass* Property =
			new TPropertyClass(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset, Params.PropertyFlags);
		ApplyMetaData(Property, Params);
		return Property;
	}

	// An object property on a class marked DefaultToInstanced (components) refers to a subobject
	// that each owner makes for itself.
	void DeriveInstancedReference(FObjectPropertyBase* Property, FFieldVariant InOwner)
	{
		// Needs PropertyClass with its flags already set, and runs after ApplyMetaData so that an
		// EditInline from the params is seen and kept. Function parameters keep their flags as
		// they are.
		if (!Property->PropertyClass || !Property->PropertyClass->HasAnyClassFlags(CLASS_DefaultToInstanced)
			|| Property->HasAnyPropertyFlags(CPF_Parm))
		{
			return;
		}
		Property->PropertyFlags |= CPF_InstancedReference | CPF_ExportObject;
		// The owner is a UObject for a direct member of a class or struct, and a field for the
		// inner property of a container. An inner property gets no metadata here; NewArrayProperty
		// puts EditInline on the array instead.
		if (InOwner.IsUObject() && !Property->HasMetaData(TEXT("EditInline")))
		{
			Property->SetMetaData(TEXT("EditInline"), TEXT("true"));
		}
	}

	void OnProcessLoadedObjects(FName ModuleName, bool bCanProcessNewlyLoadedObjects)
	{
		ProcessNewlyLoadedUObjects(ModuleName, bCanProcessNewlyLoadedObjects);
	}

	// Types of a library register before its module starts: the module manager tells us.
	struct FModuleManagerBinding
	{
		FModuleManagerBinding()
		{
			FModuleManager::Get().OnProcessLoadedObjectsCallback().AddStatic(&OnProcessLoadedObjects);
		}
	};
	// Exists for its constructor, which binds the callback during static initialisation.
	FModuleManagerBinding GModuleManagerBinding;
} // namespace

namespace HostCodeGen
{
	// =========================================================================================
	// Registration
	// =========================================================================================
	void RegisterCompiledInType(ERegisteredKind Kind, const TCHAR* PackageName, const TCHAR* Name, UObject* (*Register)())
	{
		// Nothing is built here, so static initialisers can call this before the object system is
		// up. Register runs in the drain, and Kind decides its place there.
		PendingRegistrations().push_back(FPendingRegistration{Kind, PackageName, Name, Register});
	}

	// =========================================================================================
	// Classes
	// =========================================================================================
	void GetPrivateStaticClassBody(const TCHAR* PackageName, const TCHAR* Name, UClass*& ReturnClass, uint32 InSize,
		uint32 InAlignment, EClassFlags InClassFlags, EClassCastFlags InClassCastFlags,
		void (*InClassConstructor)(const FObjectInitializer&), UClass* (*InSuperClassFn)(), UClass* (*InWithinClassFn)())
	{
		// Makes the bare class: layout, flags, constructor and parents. Functions, properties and
		// metadata are added by ConstructUClass. A class that was already made is left untouched.
		if (ReturnClass)
		{
			return;
		}
		UPackage* Package = CompiledInPackage(PackageName);

		FStaticConstructObjectParameters ObjectParams(UClass::StaticClass());
		ObjectParams.Outer = Package;
		ObjectParams.Name = FName(Name);
		ObjectParams.SetFlags = NativeClassFlags;
		UClass* NewClass = static_cast<UClass*>(StaticConstructObject_Internal(ObjectParams));
		// A rooted object is passed over by the collector unless its outer, its class or its
		// parent type goes.
		NewClass->AddToRoot();
		// Set before the parent is asked for, so a class that names itself finds itself.
		ReturnClass = NewClass;

		// Layout, flags and constructor are filled in before the parent and within functions are
		// called, because whatever those calls build can already reach this class through
		// ReturnClass.
		NewClass->bHasNativeLayout = true;
		NewClass->PropertiesSize = (int32)InSize;
		NewClass->MinAlignment = (int32)InAlignment;
		NewClass->ClassFlags = InClassFlags | CLASS_Native;
		NewClass->ClassCastFlags = InClassCastFlags;
		NewClass->ClassConstructor = InClassConstructor;

		UClass* SuperClass = InSuperClassFn ? InSuperClassFn() : nullptr;
		// The root of the hierarchy names itself as its parent. It gets none, or a walk up the
		// parents would not end.
		if (SuperClass == NewClass)
		{
			SuperClass = nullptr;
		}
		NewClass->SetSuperStruct(SuperClass);
		UClass* WithinClass = InWithinClassFn ? InWithinClassFn() : nullptr;
		NewClass->ClassWithin = WithinClass ? WithinClass : UObject::StaticClass();
		if (SuperClass)
		{
			// Of the class flags just those in CLASS_Inherit pass down, while the cast flags pass
			// down whole, so a cast test by flag for a parent type also holds for the child. The
			// config name is a default that ConstructUClass replaces when the params name one.
			NewClass->ClassFlags |= SuperClass->ClassFlags & EClassFlags(CLASS_Inherit);
			NewClass->ClassCastFlags |= SuperClass->ClassCastFlags;
			NewClass->ClassConfigName = SuperClass->ClassConfigName;
		}
	}

	// A class hides its parents' hidden categories too: the parent's list first, then its own
	// additions ("Trigger PhysicsVolume" reaches every scene component).
	void InheritHiddenCategories(UClass* Class)
	{
		// The merged list is stored on the class itself, so reading the direct parent is enough to
		// get what its ancestors hide, provided the parent went through here first. With nothing
		// to inherit, the class's own list stays as it is.
		const UClass* Super = Class->GetSuperClass();
		if (!Super || !Super->HasMetaData(TEXT("HideCategories")))
		{
			return;
		}
		// Example: a parent with "Trigger PhysicsVolume" and a class with "Trigger Cooking" give
		// "Trigger PhysicsVolume Cooking"; AddUnique drops the second Trigger.
		TArray<FString> Categories;
		Super->GetMetaData(TEXT("HideCategories")).ParseIntoArray(Categories, TEXT(" "), true);
		TArray<FString> Own;
		Class->GetMetaData(TEXT("HideCategories")).ParseIntoArray(Own, TEXT(" "), true);
		for (const FString& Category : Own)
		{
			Categories.AddUnique(Category);
		}
		FString Merged;
		for (const FString& Category : Categories)
		{
			Merged += Merged.IsEmpty() ? Category : FString(TEXT(" ")) + Category;
		}
		Class->SetMetaData(TEXT("HideCategories"), *Merged);
	}

	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		// CLASS_Constructed, not the pointer alone, tells that a class has been through here. It
		// is set before the members are built, so a call that comes back midway returns from here
		// with a class that is usable as a reference but not yet complete.
		if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		UClass* NewClass = Params.ClassNoRegisterFunc();
		if (OutClass)
		{
			return; // made by the call above
		}
		OutClass = NewClass;
		// OutClass was empty, yet the class itself may have been constructed through another
		// pointer; building again would append its properties twice.
		if (NewClass->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		// Flags first: anything built below that looks at this class sees them.
		NewClass->ClassFlags |= EClassFlags(Params.ClassFlags) | CLASS_Constructed | CLASS_Native;
		NewClass->ClassFlags &= ~CLASS_Intrinsic;
		if (Params.ClassConfigNameUTF8)
		{
			NewClass->ClassConfigName = NameFromUTF8(Params.ClassConfigNameUTF8);
		}
		// The class's own metadata has to be there first: InheritHiddenCategories reads its
		// HideCategories and overwrites it with the merged list.
		ApplyMetaData(NewClass, Params.MetaDataArray, Params.NumMetaData);
		InheritHiddenCategories(NewClass);

		// A creator that asks ConstructUClass for this class as its owner gets it at once, since
		// CLASS_Constructed is already set. A null result adds nothing.
		for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
		{
			if (UFunction* Function = Params.FunctionLinkArray[Index].CreateFuncPtr())
			{
				NewClass->AddNativeFunctionOrScriptFunction(Function);
			}
		}
		AddProperties(NewClass, Params.PropertyArray, Params.NumProperties);
		NewClass->bHasNativeLayout = true;
		// Comes last, because it links the properties appended above into the PropertyLink chain
		// that walks such as the collector's sweep follow.
		NewClass->StaticLink();
	}

	// =========================================================================================
	// Structs, enums, functions
	// =========================================================================================
	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		if (OutStruct)
		{
			return;
		}
		UPackage* Package = CompiledInPackage(Params.PackageName);
		// Building the parent can lead back to this struct, for instance through a property of the
		// parent, and finish it. Hence the second test of OutStruct: without it a second struct
		// would be made under the same name and replace the first.
		UScriptStruct* SuperStruct = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		if (OutStruct)
		{
			return;
		}
		UScriptStruct* NewStruct = NewObject<UScriptStruct>(Package, NameFromUTF8(Params.NameUTF8), Params.ObjectFlags);
		NewStruct->AddToRoot();
		// Published before the properties are built, so a member that refers back to this struct,
		// such as an array of it, finds it.
		OutStruct = NewStruct;

		NewStruct->SetSuperStruct(SuperStruct);
		NewStruct->StructFlags = EStructFlags(Params.StructFlags) | STRUCT_Native;
		NewStruct->bHasNativeLayout = true;
		NewStruct->PropertiesSize = (int32)Params.SizeOf;
		NewStruct->MinAlignment = (int32)Params.AlignOf;
		// The ops are optional; a struct without the function gets none set here.
		if (Params.StructOpsFunc)
		{
			NewStruct->SetCppStructOps(static_cast<UScriptStruct::ICppStructOps*>(Params.StructOpsFunc()));
		}
		ApplyMetaData(NewStruct, Params.MetaDataArray, Params.NumMetaData);
		AddProperties(NewStruct, Params.PropertyArray, Params.NumProperties);
		NewStruct->StaticLink();
	}

	void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		// One test is enough here, unlike for structs: an enum has no parent whose building could
		// lead back to it.
		if (OutEnum)
		{
			return;
		}
		UPackage* Package = CompiledInPackage(Params.PackageName);
		UEnum* NewEnum = NewObject<UEnum>(Package, NameFromUTF8(Params.NameUTF8), NativeTypeFlags);
		NewEnum->AddToRoot();
		OutEnum = NewEnum;

		TArray<TPair<FName, int64>> Names;
		for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
		{
			Names.Add(TPair<FName, int64>(NameFromUTF8(Params.EnumeratorParams[Index].NameUTF8),
				Params.EnumeratorParams[Index].Value));
		}
		// An enum whose params give no separate C++ type name uses its own name.
		NewEnum->CppType = FString(UTF8_TO_TCHAR(Params.CppTypeUTF8 ? Params.CppTypeUTF8 : Params.NameUTF8));
		NewEnum->SetEnums(Names, UEnum::ECppForm(Params.CppForm));
		ApplyMetaData(NewEnum, Params.MetaDataArray, Params.NumMetaData);
	}

	namespace
	{
		// What a class's function and a delegate's signature share: flags, parameter layout,
		// metadata and parameters, linked.
		template <typename TFunctionParams>
		void InitGeneratedFunction(UFunction* Function, const TFunctionParams& Params)
		{
			// The properties' size equals the parameters' size, as the function has no locals of
			// its own. ParmsSize is stored in 16 bits, so a parameter block must stay within 65535
			// bytes.
			Function->FunctionFlags = EFunctionFlags(Params.FunctionFlags);
			Function->ParmsSize = (uint16)Params.ParmsSize;
			Function->PropertiesSize = Params.ParmsSize;
			Function->bHasNativeLayout = true;
			ApplyMetaData(Function, Params.MetaDataArray, Params.NumMetaData);
			AddProperties(Function, Params.PropertyArray, Params.NumProperties);
			Function->StaticLink();
		}
	} // namespace

	void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		if (OutFunction)
		{
			return;
		}
		// Asking for the owner may construct the whole class, and with it this very function. The
		// test is therefore repeated, or the class would be given a second function of the same
		// name.
		UClass* OuterClass = Params.OuterFunc ? Params.OuterFunc() : nullptr;
		if (OutFunction)
		{
			return;
		}
		// OutFunction stays null, so a later call tries again.
		if (!OuterClass)
		{
			UE_LOG(LogClass, Error, TEXT("Function %s has no owning class"), UTF8_TO_TCHAR(Params.NameUTF8));
			return;
		}
		UFunction* NewFunction = NewObject<UFunction>(OuterClass, NameFromUTF8(Params.NameUTF8), NativeTypeFlags);
		// Published before the parameters are built. The function is not rooted itself, unlike
		// classes, structs and enums; it lives inside its class.
		OutFunction = NewFunction;
		NewFunction->SetNativeFunc(Params.NativeFunc);
		InitGeneratedFunction(NewFunction, Params);
		OuterClass->AddNativeFunctionOrScriptFunction(NewFunction);
	}

	void ConstructUDelegateFunction(UFunction*& OutFunction, const FDelegateFunctionParams& Params)
	{
		if (OutFunction)
		{
			return;
		}
		// A signature belongs to the package, not to a class, and has no native function: it just
		// describes the parameters.
		UPackage* Package = CompiledInPackage(Params.PackageName);
		UFunction* NewFunction = NewObject<UFunction>(Package, NameFromUTF8(Params.NameUTF8), NativeTypeFlags);
		OutFunction = NewFunction;
		InitGeneratedFunction(NewFunction, Params);
	}

	namespace
	{
		// Delegate names mapped to the functions that construct their signatures. The table is a
		// local static, so it is made by whichever call comes first, even one from a static
		// initialiser.
		TMap<FString, UFunction* (*)()>& DelegateSignatures()
		{
			static TMap<FString, UFunction* (*)()> Signatures;
			return Signatures;
		}
	} // namespace

	namespace
	{
		// The class is held as a function and not as a pointer, so a cast can be registered before
		// the interface's class exists.
		struct FInterfaceCast
		{
			UClass* (*ClassFunc)();
			void* (*Cast)(UObject*);
		};
		TArray<FInterfaceCast>& InterfaceCasts()
		{
			static TArray<FInterfaceCast> Casts;
			return Casts;
		}
	} // namespace

	void RegisterInterfaceCast(UClass* (*InterfaceClassFunc)(), void* (*Cast)(UObject* Object))
	{
		InterfaceCasts().Add({InterfaceClassFunc, Cast});
	}

	void* CastToInterface(UObject* Object, const UClass* InterfaceClass)
	{
		if (!Object || !InterfaceClass)
		{
			return nullptr;
		}
		// The match is by exact class: an interface derived from InterfaceClass does not count.
		// The first matching entry decides, even if its Cast returns null.
		for (const FInterfaceCast& Entry : InterfaceCasts())
		{
			if (Entry.ClassFunc() == InterfaceClass)
			{
				return Entry.Cast(Object);
			}
		}
		return nullptr;
	}

	void RegisterDelegateSignature(const TCHAR* DelegateName, UFunction* (*Construct)())
	{
		// A second registration under the same name replaces the first.
		DelegateSignatures().Add(FString(DelegateName), Construct);
	}

	UFunction* FindDelegateSignature(const TCHAR* DelegateName)
	{
		// Find returns a pointer to the stored function pointer, or null for an unknown name,
		// hence the double dereference. The signature is constructed on lookup, not on
		// registration.
		UFunction* (*const* Construct)() = DelegateSignatures().Find(FString(DelegateName));
		return Construct ? (*Construct)() : nullptr;
	}

	namespace
	{
		// A delegate property of the signature the header tool registered under DelegateName.
		template <typename TDelegateProperty>
		FProperty* NewDelegatePropertyOfSignature(FFieldVariant InOwner, const FPropertyParams& Params, const TCHAR* DelegateName)
		{
			// The signature must be registered before the property's owner is built; a missing one
			// stops at the check instead of leaving a property without a signature.
			UFunction* Signature = FindDelegateSignature(DelegateName);
			checkf(Signature, TEXT("Delegate type %s of %s has no signature: its header was not read by the header tool"), DelegateName,
				UTF8_TO_TCHAR(Params.NameUTF8));
			TDelegateProperty* Property = new TDelegateProperty(
				InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset, Params.PropertyFlags, Signature);
			ApplyMetaData(Property, Params);
			return Property;
		}
	} // namespace

	FProperty* NewDelegateProperty(FFieldVariant InOwner, const FPropertyParams& Params, const TCHAR* DelegateName)
	{
		return NewDelegatePropertyOfSignature<FDelegateProperty>(InOwner, Params, DelegateName);
	}

	FProperty* NewMulticastDelegateProperty(FFieldVariant InOwner, const FPropertyParams& Params, const TCHAR* DelegateName)
	{
		return NewDelegatePropertyOfSignature<FMulticastInlineDelegateProperty>(InOwner, Params, DelegateName);
	}

	// =========================================================================================
	// Property builders
	// =========================================================================================
	FProperty* NewBoolProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		// For a bool with storage of its own, whose offset the params can give. Bit-fields go
		// through the next builder.
		return MakeProperty<FBoolProperty>(InOwner, Params);
	}
	// C++ gives no offset for a bit-field, so its place is found by trial: SetBit sets the field
	// in a zeroed block as large as the owner, and the byte that changed tells where it lies.
	// Params.Offset is not used.
	FProperty* NewBitFieldBoolProperty(FFieldVariant InOwner, const FPropertyParams& Params, SIZE_T FieldSize,
		SIZE_T OwnerSize, SIZE_T OwnerAlignment, void (*SetBit)(void* Obj))
	{
		// At least the alignment of max_align_t, or the owner's own if that is stricter. The
		// delete below must be given the same value.
		const SIZE_T Alignment = OwnerAlignment < alignof(std::max_align_t) ? alignof(std::max_align_t) : OwnerAlignment;
		uint8* Buffer = static_cast<uint8*>(::operator new(OwnerSize, std::align_val_t(Alignment)));
		FMemory::Memzero(Buffer, OwnerSize);
		// No constructor of the owner runs, so the bytes SetBit leaves alone stay 0.
		SetBit(Buffer);
		int32 SetByte = -1;
		bool bOneBit = true;
		for (SIZE_T Index = 0; Index < OwnerSize; ++Index)
		{
			if (Buffer[Index] != 0)
			{
				// Value & (Value - 1) clears the lowest set bit, so it is 0 just for a single bit:
				// 0x08 & 0x07 is 0, but 0x0C & 0x0B is 0x08. SetByte < 0 means no earlier byte was
				// set; it has to be tested before the next line stores this byte's index.
				bOneBit = bOneBit && SetByte < 0 && (Buffer[Index] & (Buffer[Index] - 1)) == 0;
				SetByte = SetByte < 0 ? int32(Index) : SetByte;
			}
		}
		// Read before the buffer is freed. With no byte set SetByte is -1, so the 0 avoids
		// indexing with it and the check below reports the case.
		const uint8 ByteValue = SetByte >= 0 ? Buffer[SetByte] : 0;
		::operator delete(Buffer, std::align_val_t(Alignment));
		checkf(SetByte >= 0 && bOneBit, TEXT("Bit-field %s does not set exactly one bit"), UTF8_TO_TCHAR(Params.NameUTF8));

		// The storage unit starts at the set byte rounded down to the unit's size; the mask is the
		// bit within that unit.
		const int32 UnitOffset = SetByte - SetByte % int32(FieldSize);
		int32 Bit = 0;
		// Relies on the check above: a ByteValue of 0 would have no bit to stop at.
		while (((ByteValue >> Bit) & 1) == 0)
		{
			++Bit;
		}
		// Example: FieldSize 4, set byte 13 with value 0x04. The unit starts at 13 - 13 % 4 = 12
		// and Bit is 2, so the mask is 1 << (1 * 8 + 2) = 0x400. Counting bytes upwards from the
		// unit's start is the order of a little-endian machine.
		const uint64 UnitMask = uint64(1) << ((SetByte - UnitOffset) * 8 + Bit);
		FBoolProperty* Property =
			new FBoolProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, UnitOffset, Params.PropertyFlags);
		// The false says this is no native bool: reads and writes go through the mask, which
		// leaves neighbouring bits alone.
		Property->SetBoolSize(uint32(FieldSize), false, uint32(UnitMask));
		ApplyMetaData(Property, Params);
		return Property;
	}
	// The builders with just these two parameters share the shape of FNewPropertyFunc, so params
	// tables and container builders can point to them directly. A builder that takes more, such as
	// an enum or ops, has to be called through a function that supplies the rest.
	FProperty* NewInt8Property(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FInt8Property>(InOwner, Params);
	}
	FProperty* NewInt16Property(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FInt16Property>(InOwner, Params);
	}
	FProperty* NewIntProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FIntProperty>(InOwner, Params);
	}
	FProperty* NewInt64Property(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FInt64Property>(InOwner, Params);
	}
	FProperty* NewUInt16Property(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FUInt16Property>(InOwner, Params);
	}
	FProperty* NewUInt32Property(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FUInt32Property>(InOwner, Params);
	}
	FProperty* NewUInt64Property(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FUInt64Property>(InOwner, Params);
	}
	FProperty* NewFloatProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FFloatProperty>(InOwner, Params);
	}
	FProperty* NewDoubleProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FDoubleProperty>(InOwner, Params);
	}
	FProperty* NewStrProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FStrProperty>(InOwner, Params);
	}
	FProperty* NewNameProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FNameProperty>(InOwner, Params);
	}
	FProperty* NewTextProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		return MakeProperty<FTextProperty>(InOwner, Params);
	}

	FProperty* NewByteProperty(FFieldVariant InOwner, const FPropertyParams& Params, UEnum* Enum)
	{
		FByteProperty* Property = MakeProperty<FByteProperty>(InOwner, Params);
		// Null for a plain number.
		Property->Enum = Enum;
		return Property;
	}

	FProperty* NewEnumProperty(FFieldVariant InOwner, const FPropertyParams& Params, UEnum* Enum, FNewPropertyFunc NewUnderlying)
	{
		FEnumProperty* Property = new FEnumProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset,
			Params.PropertyFlags, Enum);
		// The number lies at the start of the enum value, so its offset is 0 relative to the enum
		// property, which holds the real offset. NewUnderlying has to make a numeric property, or
		// the checked cast below fails.
		const FPropertyParams UnderlyingParams{"UnderlyingType", CPF_None, 0, NewUnderlying, nullptr, nullptr, 0};
		FProperty* Underlying = NewUnderlying(FFieldVariant(Property), UnderlyingParams);
		Property->AddCppProperty(CastFieldChecked<FNumericProperty>(Underlying));
		ApplyMetaData(Property, Params);
		return Property;
	}

	FProperty* NewStructProperty(FFieldVariant InOwner, const FPropertyParams& Params, UScriptStruct* Struct)
	{
		FStructProperty* Property = new FStructProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags,
			Params.Offset, Params.PropertyFlags, Struct);
		ApplyMetaData(Property, Params);
		return Property;
	}

	namespace
	{
		// The class the property's params name; UObject when they name none.
		UClass* ClassOrObject(const FPropertyParams& Params)
		{
			UClass* Class = Params.ClassFunc ? Params.ClassFunc() : nullptr;
			return Class ? Class : UObject::StaticClass();
		}
	} // namespace

	FProperty* NewObjectProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		UClass* PropertyClass = Params.ClassFunc ? Params.ClassFunc() : nullptr;
		// ClassOrObject falls back to UObject silently; here the missing class is logged, and the
		// property is still made so that the owner's layout stays described.
		if (!PropertyClass)
		{
			UE_LOG(LogClass, Error, TEXT("Object property %s names no class; it refers to UObject"),
				UTF8_TO_TCHAR(Params.NameUTF8));
			PropertyClass = UObject::StaticClass();
		}
		FObjectProperty* Property = new FObjectProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags,
			Params.Offset, Params.PropertyFlags, PropertyClass);
		ApplyMetaData(Property, Params);
		// Has to follow ApplyMetaData, because it adds EditInline only where the params did not.
		DeriveInstancedReference(Property, InOwner);
		return Property;
	}

	FProperty* NewClassProperty(FFieldVariant InOwner, const FPropertyParams& Params, bool bIsSubclassOf)
	{
		// The metaclass limits which classes the value may name. A property declared as a
		// subclass-of wrapper is told from a bare UClass pointer by CPF_UObjectWrapper.
		UClass* MetaClass = ClassOrObject(Params);
		EPropertyFlags Flags = Params.PropertyFlags;
		if (bIsSubclassOf)
		{
			Flags |= CPF_UObjectWrapper;
		}
		FClassProperty* Property =
			new FClassProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset, Flags, MetaClass);
		ApplyMetaData(Property, Params);
		return Property;
	}

	namespace
	{
		// Params of a container's inner property: no offset or metadata of its own.
		FPropertyParams InnerParamsOf(const FPropertyParams& Params, FNewPropertyFunc NewInner)
		{
			// Starts as a copy, so the inner property keeps the container's name and ClassFunc;
			// that is how an array of object pointers passes its element class on.
			FPropertyParams InnerParams = Params;
			// Flags outside this mask describe the container as a member and do not pass to its
			// elements. The offset is 0 because it counts from the start of an element.
			InnerParams.PropertyFlags = Params.PropertyFlags & EPropertyFlags(CPF_PropagateToArrayInner);
			InnerParams.Offset = 0;
			InnerParams.NewProperty = NewInner;
			InnerParams.MetaDataArray = nullptr;
			InnerParams.NumMetaData = 0;
			return InnerParams;
		}
	} // namespace

	FProperty* NewMapProperty(FFieldVariant InOwner, const FPropertyParams& Params, const FScriptMapOps* MapOps,
		FNewPropertyFunc NewKey, FNewPropertyFunc NewValue)
	{
		FMapProperty* Property =
			new FMapProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset, Params.PropertyFlags, MapOps);
		// The order counts: the first property added becomes KeyProp, the second ValueProp.
		Property->AddCppProperty(NewKey(FFieldVariant(Property), InnerParamsOf(Params, NewKey)));
		Property->AddCppProperty(NewValue(FFieldVariant(Property), InnerParamsOf(Params, NewValue)));
		// Both inner properties were made under the map's name. The key is renamed to tell them
		// apart: a map Counts has the key Counts_Key and the value Counts.
		Property->KeyProp->Rename(FName(*(Property->GetName() + TEXT("_Key"))));
		Property->ValueProp->Rename(Property->GetFName());
		ApplyMetaData(Property, Params);
		return Property;
	}

	FProperty* NewSetProperty(FFieldVariant InOwner, const FPropertyParams& Params, const FScriptSetOps* SetOps,
		FNewPropertyFunc NewElement)
	{
		FSetProperty* Property =
			new FSetProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset, Params.PropertyFlags, SetOps);
		// The element keeps the set's name, having no sibling to be confused with.
		Property->AddCppProperty(NewElement(FFieldVariant(Property), InnerParamsOf(Params, NewElement)));
		ApplyMetaData(Property, Params);
		return Property;
	}

	FProperty* NewSoftObjectProperty(FFieldVariant InOwner, const FPropertyParams& Params, bool bIsClass)
	{
		UClass* Referenced = ClassOrObject(Params);
		FSoftObjectProperty* Property = nullptr;
		if (bIsClass)
		{
			// For a soft class the referenced object is itself a class, so the property class is
			// UClass and the class from the params becomes the metaclass. In the other branch that
			// class is the property class directly.
			FSoftClassProperty* ClassProperty = new FSoftClassProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags,
				Params.Offset, Params.PropertyFlags | CPF_UObjectWrapper, UClass::StaticClass());
			ClassProperty->SetMetaClass(Referenced);
			Property = ClassProperty;
		}
		else
		{
			Property = new FSoftObjectProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset,
				Params.PropertyFlags | CPF_UObjectWrapper, Referenced);
		}
		ApplyMetaData(Property, Params);
		return Property;
	}

	FProperty* NewInterfaceProperty(FFieldVariant InOwner, const FPropertyParams& Params, UClass* InterfaceClass)
	{
		FInterfaceProperty* Property = new FInterfaceProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags, Params.Offset,
			Params.PropertyFlags | CPF_UObjectWrapper, InterfaceClass);
		ApplyMetaData(Property, Params);
		return Property;
	}

	FProperty* NewWeakObjectProperty(FFieldVariant InOwner, const FPropertyParams& Params)
	{
		FWeakObjectProperty* Property = new FWeakObjectProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags,
			Params.Offset, Params.PropertyFlags | CPF_UObjectWrapper, ClassOrObject(Params));
		ApplyMetaData(Property, Params);
		return Property;
	}

	FProperty* NewArrayProperty(FFieldVariant InOwner, const FPropertyParams& Params, const FScriptArrayOps* ArrayOps,
		FNewPropertyFunc NewInner)
	{
		FArrayProperty* Property = new FArrayProperty(InOwner, NameFromUTF8(Params.NameUTF8), NativeTypeFlags,
			Params.Offset, Params.PropertyFlags, ArrayOps);
		// The inner property is built before the array's flags are settled, since they depend on
		// what it turns out to be.
		FProperty* Inner = NewInner(FFieldVariant(Property), InnerParamsOf(Params, NewInner));
		Property->AddCppProperty(Inner);

		// The elements hold the instanced references; the array only contains them.
		if (Property->HasAnyPropertyFlags(CPF_InstancedReference))
		{
			Property->PropertyFlags &= ~CPF_InstancedReference;
			Property->PropertyFlags |= CPF_ContainsInstancedReference;
		}
		// The element may have become instanced on its own. For an array of component pointers
		// whose params lack the flag, NewObjectProperty sets CPF_InstancedReference on the element
		// through DeriveInstancedReference, and the array learns of it here.
		if (Inner && Inner->HasAnyPropertyFlags(CPF_InstancedReference | CPF_ContainsInstancedReference))
		{
			Property->PropertyFlags |= CPF_ContainsInstancedReference;
		}
		ApplyMetaData(Property, Params);
		// The element's owner is this array, a field, so DeriveInstancedReference gave it no
		// EditInline; the array carries it for its elements. Parameters, arrays nested in another
		// property and arrays with a value of their own are left alone.
		if (Inner && Inner->HasAnyPropertyFlags(CPF_InstancedReference) && InOwner.IsUObject()
			&& !Property->HasMetaData(TEXT("EditInline")) && !Property->HasAnyPropertyFlags(CPF_Parm))
		{
			Property->SetMetaData(TEXT("EditInline"), TEXT("true"));
		}
		return Property;
	}

	FProperty* NewStaticArrayProperty(FFieldVariant InOwner, const FPropertyParams& Params, FNewPropertyFunc NewElement,
		int32 ArrayDim)
	{
		// A fixed-size array is no container: the element's builder makes the property with the
		// full params, and the offset is that of the first element. ArrayDim is set before
		// AddProperties' caller links the owner, and walks such as the collector's visit that many
		// values.
		FProperty* Property = NewElement(InOwner, Params);
		if (Property)
		{
			Property->ArrayDim = ArrayDim;
		}
		return Property;
	}
} // namespace HostCodeGen

// =============================================================================================
// Processing the queue
// =============================================================================================
void ProcessNewlyLoadedUObjects()
{
	std::vector<FPendingRegistration>& Pending = PendingRegistrations();
	// The nested case leaves its types to the loop already running.
	if (GIsProcessingRegistrations || Pending.empty())
	{
		return;
	}
	FProcessingScope Scope;
	// Registering types or making default objects may queue more, for instance by loading a
	// library, so batches are taken until none is left.
	while (!Pending.empty())
	{
		// The batch is moved out so that entries queued by a Register call go to Pending and not
		// into the vector being walked, which could reallocate under the loop. The clear is needed
		// because a moved-from vector is not guaranteed to be empty.
		const std::vector<FPendingRegistration> Batch = std::move(Pending);
		Pending.clear();

		// Enums, then structs, then classes; then the default object of every class of the batch.
		const HostCodeGen::ERegisteredKind Order[] = {HostCodeGen::ERegisteredKind::Enum,
			HostCodeGen::ERegisteredKind::Struct, HostCodeGen::ERegisteredKind::Class};
		std::vector<UClass*> Classes;
		for (HostCodeGen::ERegisteredKind Kind : Order)
		{
			for (const FPendingRegistration& Entry : Batch)
			{
				// One pass over the batch for each kind, so types of the same kind keep the order
				// in which they were registered.
				if (Entry.Kind != Kind)
				{
					continue;
				}
				UObject* Registered = Entry.Register();
				// Results are kept just for classes, which still need their default objects; a
				// null one is skipped.
				if (Kind == HostCodeGen::ERegisteredKind::Class && Registered)
				{
					Classes.push_back(static_cast<UClass*>(Registered));
				}
			}
		}
		// Waits until the batch's types have been registered, because a default object runs its
		// class's constructor, which may use other types of the batch.
		for (UClass* Class : Classes)
		{
			Class->GetDefaultObject();
		}
	}
}

// The package is not used as a filter: the whole queue is drained. When processing is not allowed
// yet, the types simply stay queued for a later call.
void ProcessNewlyLoadedUObjects(FName Package, bool bCanProcessNewlyLoadedObjects)
{
	(void)Package;
	if (bCanProcessNewlyLoadedObjects)
	{
		ProcessNewlyLoadedUObjects();
	}
}
