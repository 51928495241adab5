// TPropertyFactory<T>: which property class reflects a member of C++ type T. The generated code
// names the member's type through decltype, so adding a kind here is all a new type needs; a
// type without a factory is a compile error in the generated file.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "Host/CodeGen.h"
#include "UObject/UnrealType.h"

#include <type_traits>

// The generated bit setter writes one member of a class on raw zeroed memory that holds no object;
// the sanitizer's check of the dynamic type would refuse that.
#if defined(__clang__) || defined(__GNUC__)
#define HOST_BITFIELD_SETTER __attribute__((no_sanitize("vptr")))
#else
#define HOST_BITFIELD_SETTER
#endif

template <class TEnum>
class TEnumAsByte;

namespace HostCodeGen
{
	// ---- the out-of-line builders the factories call ----
	COREUOBJECT_API FProperty* NewBoolProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	// A bit-field bool: SetBit sets the member to 1 on OwnerSize zeroed bytes; where the bit lands
	// gives the property's offset and mask. FieldSize is the byte size of the declared unit.
	COREUOBJECT_API FProperty* NewBitFieldBoolProperty(FFieldVariant InOwner, const FPropertyParams& Params, SIZE_T FieldSize,
		SIZE_T OwnerSize, SIZE_T OwnerAlignment, void (*SetBit)(void* Obj));
	COREUOBJECT_API FProperty* NewInt8Property(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewInt16Property(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewIntProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewInt64Property(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewUInt16Property(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewUInt32Property(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewUInt64Property(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewFloatProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewDoubleProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewStrProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewNameProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	COREUOBJECT_API FProperty* NewTextProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	// A byte property; Enum set for TEnumAsByte<E>.
	COREUOBJECT_API FProperty* NewByteProperty(FFieldVariant InOwner, const FPropertyParams& Params, UEnum* Enum);
	// An enum property over the integer property NewUnderlying makes ("UnderlyingType").
	COREUOBJECT_API FProperty* NewEnumProperty(FFieldVariant InOwner, const FPropertyParams& Params, UEnum* Enum,
		FNewPropertyFunc NewUnderlying);
	COREUOBJECT_API FProperty* NewStructProperty(FFieldVariant InOwner, const FPropertyParams& Params, UScriptStruct* Struct);
	// The class comes from Params.ClassFunc.
	COREUOBJECT_API FProperty* NewObjectProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	// bIsSubclassOf: TSubclassOf<T> (meta class from Params.ClassFunc, CPF_UObjectWrapper); else UClass*.
	COREUOBJECT_API FProperty* NewClassProperty(FFieldVariant InOwner, const FPropertyParams& Params, bool bIsSubclassOf);
	COREUOBJECT_API FProperty* NewArrayProperty(FFieldVariant InOwner, const FPropertyParams& Params,
		const FScriptArrayOps* ArrayOps, FNewPropertyFunc NewInner);
	COREUOBJECT_API FProperty* NewMapProperty(FFieldVariant InOwner, const FPropertyParams& Params, const FScriptMapOps* MapOps,
		FNewPropertyFunc NewKey, FNewPropertyFunc NewValue);
	COREUOBJECT_API FProperty* NewSetProperty(FFieldVariant InOwner, const FPropertyParams& Params, const FScriptSetOps* SetOps,
		FNewPropertyFunc NewElement);
	// TSoftObjectPtr<T> (bIsClass false) and TSoftClassPtr<T>: the class comes from Params.ClassFunc.
	COREUOBJECT_API FProperty* NewSoftObjectProperty(FFieldVariant InOwner, const FPropertyParams& Params, bool bIsClass);
	COREUOBJECT_API FProperty* NewInterfaceProperty(FFieldVariant InOwner, const FPropertyParams& Params, UClass* InterfaceClass);
	// TWeakObjectPtr<T>: the class comes from Params.ClassFunc.
	COREUOBJECT_API FProperty* NewWeakObjectProperty(FFieldVariant InOwner, const FPropertyParams& Params);
	// Dynamic delegates; the signature is found by the delegate type's C++ name.
	COREUOBJECT_API FProperty* NewDelegateProperty(FFieldVariant InOwner, const FPropertyParams& Params, const TCHAR* DelegateName);
	COREUOBJECT_API FProperty* NewMulticastDelegateProperty(FFieldVariant InOwner, const FPropertyParams& Params,
		const TCHAR* DelegateName);
	// A C array member: the element property with ArrayDim elements.
	COREUOBJECT_API FProperty* NewStaticArrayProperty(FFieldVariant InOwner, const FPropertyParams& Params,
		FNewPropertyFunc NewElement, int32 ArrayDim);

	namespace Private
	{
		template <typename T, typename = void>
		struct THasStaticStruct : std::false_type
		{
		};
		template <typename T>
		struct THasStaticStruct<T, decltype((void)T::StaticStruct())> : std::true_type
		{
		};

		template <typename T>
		struct TIsReflectedStruct
		{
			static constexpr bool Value = std::is_class<T>::value && (THasStaticStruct<T>::value || THasBaseStructure<T>::Value);
		};
	} // namespace Private

	// ---- fixed kinds ----
#define HOST_PROPERTY_FACTORY(TCpp, Builder)                                                  \
	template <>                                                                               \
	struct TPropertyFactory<TCpp>                                                             \
	{                                                                                         \
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)           \
		{                                                                                     \
			return Builder(InOwner, Params);                                                  \
		}                                                                                     \
	};

	HOST_PROPERTY_FACTORY(bool, NewBoolProperty)
	HOST_PROPERTY_FACTORY(int8, NewInt8Property)
	HOST_PROPERTY_FACTORY(int16, NewInt16Property)
	HOST_PROPERTY_FACTORY(int32, NewIntProperty)
	HOST_PROPERTY_FACTORY(int64, NewInt64Property)
	HOST_PROPERTY_FACTORY(uint16, NewUInt16Property)
	HOST_PROPERTY_FACTORY(uint32, NewUInt32Property)
	HOST_PROPERTY_FACTORY(uint64, NewUInt64Property)
	HOST_PROPERTY_FACTORY(float, NewFloatProperty)
	HOST_PROPERTY_FACTORY(double, NewDoubleProperty)
	HOST_PROPERTY_FACTORY(FString, NewStrProperty)
	HOST_PROPERTY_FACTORY(FName, NewNameProperty)
	HOST_PROPERTY_FACTORY(FText, NewTextProperty)

#undef HOST_PROPERTY_FACTORY

	template <>
	struct TPropertyFactory<uint8>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			return NewByteProperty(InOwner, Params, nullptr);
		}
	};

	// enum class E : <integer> (and plain enums with a fixed underlying type).
	template <typename T>
	struct TPropertyFactory<T, typename std::enable_if<std::is_enum<T>::value>::type>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			using TUnderlying = typename std::underlying_type<T>::type;
			return NewEnumProperty(InOwner, Params, StaticEnum<T>(), &TPropertyFactory<TUnderlying>::New);
		}
	};

	template <typename E>
	struct TPropertyFactory<TEnumAsByte<E>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(TEnumAsByte<E>) == 1, "TEnumAsByte must hold one byte");
			return NewByteProperty(InOwner, Params, StaticEnum<E>());
		}
	};

	// A reflected struct: USTRUCT (StaticStruct) or a math type TBaseStructure knows.
	template <typename T>
	struct TPropertyFactory<T, typename std::enable_if<Private::TIsReflectedStruct<T>::Value>::type>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			return NewStructProperty(InOwner, Params, TBaseStructure<T>::Get());
		}
	};

	// T* to a UObject class (the class may be only forward-declared here; ClassFunc names it).
	template <typename T>
	struct TPropertyFactory<T*, typename std::enable_if<std::is_class<T>::value>::type>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			if constexpr (std::is_same<typename std::remove_cv<T>::type, UClass>::value)
			{
				return NewClassProperty(InOwner, Params, false);
			}
			else
			{
				return NewObjectProperty(InOwner, Params);
			}
		}
	};

	template <typename T>
	struct TPropertyFactory<TSubclassOf<T>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(TSubclassOf<T>) == sizeof(UClass*), "TSubclassOf must be a bare class pointer");
			return NewClassProperty(InOwner, Params, true);
		}
	};

	template <typename T>
	struct TPropertyFactory<TArray<T>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			return NewArrayProperty(InOwner, Params, TScriptArrayOps<T>::Get(), &TPropertyFactory<T>::New);
		}
	};

	template <typename K, typename V>
	struct TPropertyFactory<TMap<K, V>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			return NewMapProperty(InOwner, Params, TScriptMapOps<K, V>::Get(), &TPropertyFactory<K>::New, &TPropertyFactory<V>::New);
		}
	};

	template <typename T>
	struct TPropertyFactory<TSet<T>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			return NewSetProperty(InOwner, Params, TScriptSetOps<T>::Get(), &TPropertyFactory<T>::New);
		}
	};

	template <typename T>
	struct TPropertyFactory<TWeakObjectPtr<T>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(TWeakObjectPtr<T>) == sizeof(FWeakObjectPtr), "TWeakObjectPtr must be a bare FWeakObjectPtr");
			return NewWeakObjectProperty(InOwner, Params);
		}
	};

	template <typename T>
	struct TPropertyFactory<TSoftObjectPtr<T>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(TSoftObjectPtr<T>) == sizeof(FSoftObjectPtr), "TSoftObjectPtr must be a bare FSoftObjectPtr");
			return NewSoftObjectProperty(InOwner, Params, false);
		}
	};

	template <typename T>
	struct TPropertyFactory<TSoftClassPtr<T>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(TSoftClassPtr<T>) == sizeof(FSoftObjectPtr), "TSoftClassPtr must be a bare FSoftObjectPtr");
			return NewSoftObjectProperty(InOwner, Params, true);
		}
	};

	template <typename I>
	struct TPropertyFactory<TScriptInterface<I>>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(TScriptInterface<I>) == sizeof(FScriptInterface), "TScriptInterface adds no members");
			return NewInterfaceProperty(InOwner, Params, I::UClassType::StaticClass());
		}
	};

	// A type declared by DECLARE_DYNAMIC_DELEGATE* / DECLARE_DYNAMIC_MULTICAST_DELEGATE*.
	template <typename T>
	struct TPropertyFactory<T, typename std::enable_if<std::is_base_of<FMulticastScriptDelegate, T>::value>::type>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(T) == sizeof(FMulticastScriptDelegate), "a dynamic delegate type adds no members");
			return NewMulticastDelegateProperty(InOwner, Params, T::HostDelegateName());
		}
	};
	template <typename T>
	struct TPropertyFactory<T, typename std::enable_if<std::is_base_of<FScriptDelegate, T>::value>::type>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			static_assert(sizeof(T) == sizeof(FScriptDelegate), "a dynamic delegate type adds no members");
			return NewDelegateProperty(InOwner, Params, T::HostDelegateName());
		}
	};

	template <typename T, std::size_t N>
	struct TPropertyFactory<T[N]>
	{
		static FProperty* New(FFieldVariant InOwner, const FPropertyParams& Params)
		{
			return NewStaticArrayProperty(InOwner, Params, &TPropertyFactory<T>::New, (int32)N);
		}
	};

	template <typename T>
	void* NewStructOps()
	{
		return new UScriptStruct::TCppStructOps<T>();
	}
} // namespace HostCodeGen
