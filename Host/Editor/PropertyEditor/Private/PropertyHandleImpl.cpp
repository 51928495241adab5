/*
 * Implements the property handles through which customizations read and edit values. A handle is a
 * thin wrapper around a shared FPropertyNode; overrides, restrictions, instance metadata and
 * delegates live on the node, so handles to the same node share them. Typed access goes through
 * TValueAccess, which pairs a C++ type with the property kinds that hold it. Typed, per-object and
 * container edits end in the node's ApplyEdit, given a test for whether an object's value changes
 * and a function that changes it. Array, set and map handles check all objects before they edit
 * the first. A handle without a node is legal and answers with failure or empty results.
 */
#include "PropertyHandleImpl.h"

#include "AssetData.h"
#include "IDetailPropertyRow.h"
#include "PropertyRestriction.h"
#include "PropertyWidgets.h"
#include "UObject/StructOnScope.h"
#include "SDetailsView.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "Templates/Casts.h"
#include "HAL/UnrealMemory.h"
#include "Misc/CString.h"
#include "Misc/OutputDevice.h"
#include "Host/PropertyValueOnScope.h"

namespace
{
	// Counts what an import reports: a value with any complaint is refused.
	class FImportComplaints : public FOutputDevice
	{
	public:
		// Verbosity is ignored, so a mere warning counts as much as an error.
		void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			(void)V;
			(void)Verbosity;
			(void)Category;
			++Count;
		}

		int32 Count = 0;
	};

	// How a C++ value type meets the property kinds that hold it.
	template <typename ValueType, typename PropertyType>
	struct TDirectValueAccess
	{
		// Read and Write reinterpret the value's bytes as ValueType, which is right only for a
		// property that passed this check. Call it first, as GetTypedValue and SetTypedValue do.
		static bool Matches(const FProperty* Property)
		{
			return CastField<PropertyType>(Property) != nullptr;
		}
		static ValueType Read(const FProperty* Property, const uint8* Value)
		{
			(void)Property;
			return *reinterpret_cast<const ValueType*>(Value);
		}
		static void Write(const FProperty* Property, uint8* Value, const ValueType& NewValue)
		{
			(void)Property;
			*reinterpret_cast<ValueType*>(Value) = NewValue;
		}
		static bool Same(const ValueType& A, const ValueType& B)
		{
			return A == B;
		}
	};

	// The primary template has no definition, so using a value type without a specialization below
	// fails at compile time instead of at run time.
	template <typename ValueType>
	struct TValueAccess;

	// The pairing is exact and converts nothing: asking a double property for a float fails, as
	// does asking an int64 property for an int32.
	template <>
	struct TValueAccess<float> : TDirectValueAccess<float, FFloatProperty>
	{
	};
	template <>
	struct TValueAccess<double> : TDirectValueAccess<double, FDoubleProperty>
	{
	};
	template <>
	struct TValueAccess<int8> : TDirectValueAccess<int8, FInt8Property>
	{
	};
	template <>
	struct TValueAccess<int16> : TDirectValueAccess<int16, FInt16Property>
	{
	};
	template <>
	struct TValueAccess<int32> : TDirectValueAccess<int32, FIntProperty>
	{
	};
	template <>
	struct TValueAccess<int64> : TDirectValueAccess<int64, FInt64Property>
	{
	};
	template <>
	struct TValueAccess<uint16> : TDirectValueAccess<uint16, FUInt16Property>
	{
	};
	template <>
	struct TValueAccess<uint32> : TDirectValueAccess<uint32, FUInt32Property>
	{
	};
	template <>
	struct TValueAccess<uint64> : TDirectValueAccess<uint64, FUInt64Property>
	{
	};
	template <>
	struct TValueAccess<FString> : TDirectValueAccess<FString, FStrProperty>
	{
	};
	template <>
	struct TValueAccess<FName> : TDirectValueAccess<FName, FNameProperty>
	{
	};
	template <>
	struct TValueAccess<FText> : TDirectValueAccess<FText, FTextProperty>
	{
		// Texts are compared by the string they show, with case. Two texts with the same string
		// count as equal even if they come from different localization entries.
		static bool Same(const FText& A, const FText& B)
		{
			return A.ToString().Equals(B.ToString(), ESearchCase::CaseSensitive);
		}
	};

	// Bytes: a byte property (with or without an enum) or an enum class stored in one byte.
	template <>
	struct TValueAccess<uint8>
	{
		// An enum class counts only if its underlying property is one byte wide. One stored as
		// int32 has an ElementSize of 4 and is refused, since a one-byte write would change just
		// part of it.
		static bool Matches(const FProperty* Property)
		{
			if (CastField<FByteProperty>(Property))
			{
				return true;
			}
			const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property);
			return EnumProperty && EnumProperty->GetUnderlyingProperty() && EnumProperty->GetUnderlyingProperty()->ElementSize == 1;
		}
		static uint8 Read(const FProperty* Property, const uint8* Value)
		{
			(void)Property;
			return *Value;
		}
		static void Write(const FProperty* Property, uint8* Value, const uint8& NewValue)
		{
			(void)Property;
			*Value = NewValue;
		}
		static bool Same(uint8 A, uint8 B)
		{
			return A == B;
		}
	};

	// Bools through the property, which knows the bit of a bit-field.
	template <>
	struct TValueAccess<bool>
	{
		static bool Matches(const FProperty* Property)
		{
			return CastField<FBoolProperty>(Property) != nullptr;
		}
		static bool Read(const FProperty* Property, const uint8* Value)
		{
			return static_cast<const FBoolProperty*>(Property)->GetPropertyValue(Value);
		}
		// A bit-field bool shares its byte with its neighbours, so writing the whole byte here
		// would overwrite their values.
		static void Write(const FProperty* Property, uint8* Value, const bool& NewValue)
		{
			static_cast<const FBoolProperty*>(Property)->SetPropertyValue(Value, NewValue);
		}
		static bool Same(bool A, bool B)
		{
			return A == B;
		}
	};

	// The math structs, held by a struct property of their type.
	template <typename ValueType>
	struct TStructValueAccess
	{
		// The struct must be exactly ValueType's own. A different struct is refused even if its
		// members have the same layout, because Read and Write reinterpret the bytes.
		static bool Matches(const FProperty* Property)
		{
			const FStructProperty* StructProperty = CastField<FStructProperty>(Property);
			return StructProperty && StructProperty->Struct == TBaseStructure<ValueType>::Get();
		}
		static ValueType Read(const FProperty* Property, const uint8* Value)
		{
			(void)Property;
			return *reinterpret_cast<const ValueType*>(Value);
		}
		static void Write(const FProperty* Property, uint8* Value, const ValueType& NewValue)
		{
			(void)Property;
			*reinterpret_cast<ValueType*>(Value) = NewValue;
		}
		static bool Same(const ValueType& A, const ValueType& B)
		{
			return A == B;
		}
	};

	template <>
	struct TValueAccess<FVector> : TStructValueAccess<FVector>
	{
	};
	template <>
	struct TValueAccess<FVector2D> : TStructValueAccess<FVector2D>
	{
	};
	template <>
	struct TValueAccess<FRotator> : TStructValueAccess<FRotator>
	{
	};
	template <>
	struct TValueAccess<FQuat> : TStructValueAccess<FQuat>
	{
	};
	template <>
	struct TValueAccess<FVector4> : TStructValueAccess<FVector4>
	{
	};

	// Object references: the object must be of the property's class (a class of its meta class).
	template <>
	struct TValueAccess<UObject*>
	{
		// Several reference kinds derive from FObjectPropertyBase and need not store a plain
		// pointer. Read and Write therefore use the property's accessors instead of casting the
		// bytes.
		static bool Matches(const FProperty* Property)
		{
			return CastField<FObjectPropertyBase>(Property) != nullptr;
		}
		static UObject* Read(const FProperty* Property, const uint8* Value)
		{
			return static_cast<const FObjectPropertyBase*>(Property)->GetObjectPropertyValue(Value);
		}
		static void Write(const FProperty* Property, uint8* Value, UObject* const& NewValue)
		{
			static_cast<const FObjectPropertyBase*>(Property)->SetObjectPropertyValue(Value, NewValue);
		}
		static bool Same(const UObject* A, const UObject* B)
		{
			return A == B;
		}
		// Null is accepted, as it clears the reference. A class property wants a UClass that
		// derives from its MetaClass: with AActor as the MetaClass, the class APawn passes but a
		// pawn object does not. Other reference properties want an instance of PropertyClass.
		// Where no class is set on the property, that limit falls away.
		static bool Accepts(const FProperty* Property, const UObject* NewValue)
		{
			if (!NewValue)
			{
				return true;
			}
			const FObjectPropertyBase* ObjectProperty = static_cast<const FObjectPropertyBase*>(Property);
			if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Property))
			{
				const UClass* Class = Cast<UClass>(const_cast<UObject*>(NewValue));
				return Class && (!ClassProperty->MetaClass || Class->IsChildOf(ClassProperty->MetaClass));
			}
			return !ObjectProperty->PropertyClass || NewValue->IsA(ObjectProperty->PropertyClass);
		}
	};

	// For most types the match of property and value type is the whole check; object references
	// specialize this because they also have a class limit.
	template <typename ValueType>
	bool AcceptsValue(const FProperty* Property, const ValueType& Value)
	{
		(void)Property;
		(void)Value;
		return true;
	}

	template <>
	bool AcceptsValue<UObject*>(const FProperty* Property, UObject* const& Value)
	{
		return TValueAccess<UObject*>::Accepts(Property, Value);
	}
} // namespace

// A null node is allowed and gives a handle for which IsValidHandle is false. GetElement relies on
// this, as it has to return a reference.
TSharedRef<IPropertyHandle> FPropertyHandleImpl::Make(const TSharedPtr<FPropertyNode>& Node)
{
	return MakeShared<FPropertyHandleImpl>(Node);
}

FPropertyHandleImpl::FPropertyHandleImpl(const TSharedPtr<FPropertyNode>& InNode)
	: Node(InNode)
{
}

TSharedPtr<FPropertyNode> FPropertyHandleImpl::NodeOf(const IPropertyHandle& Handle)
{
	// Every handle a customization holds was made here.
	return static_cast<const FPropertyHandleImpl&>(Handle).Node;
}

// Fails without a node or when the property doesn't hold a ValueType. A result other than Success
// from CheckSameValues, such as differing values, is passed on as it is, and OutValue then keeps
// what it held. After Success the objects agree, so reading object 0 stands for all of them.
template <typename ValueType>
FPropertyAccess::Result FPropertyHandleImpl::GetTypedValue(ValueType& OutValue) const
{
	if (!Node || !TValueAccess<ValueType>::Matches(Node->GetProperty()))
	{
		return FPropertyAccess::Fail;
	}
	const FPropertyAccess::Result Result = Node->CheckSameValues();
	if (Result != FPropertyAccess::Success)
	{
		return Result;
	}
	OutValue = TValueAccess<ValueType>::Read(Node->GetProperty(), Node->GetValueAddress(0));
	return FPropertyAccess::Success;
}

// All refusals come before ApplyEdit: no node, wrong property kind, not editable, or an object of
// the wrong class. A refused value therefore changes nothing and sends no notification.
template <typename ValueType>
FPropertyAccess::Result FPropertyHandleImpl::SetTypedValue(const ValueType& InValue)
{
	if (!Node || !TValueAccess<ValueType>::Matches(Node->GetProperty()) || !IsEditable()
		|| !AcceptsValue<ValueType>(Node->GetProperty(), InValue))
	{
		return FPropertyAccess::Fail;
	}
	const FProperty* Property = Node->GetProperty();
	// The first function tells whether an object's value would change, the second writes it.
	// Setting 5 on objects that hold 5 and 7 reports a change for the second one only. InValue is
	// captured by reference, so neither function may be kept beyond this call.
	return Node->ApplyEdit(
		[Property, &InValue](int32, uint8* Value) { return !TValueAccess<ValueType>::Same(TValueAccess<ValueType>::Read(Property, Value), InValue); },
		[Property, &InValue](int32, uint8* Value) { TValueAccess<ValueType>::Write(Property, Value, InValue); },
		EPropertyChangeType::ValueSet);
}

bool FPropertyHandleImpl::IsValidHandle() const
{
	return Node.IsValid();
}

bool FPropertyHandleImpl::IsEditConst() const
{
	return Node && Node->IsEditConst();
}

// Two things can forbid an edit: the property itself and the view that shows it. A node whose
// context has no view is judged by the property alone.
bool FPropertyHandleImpl::IsEditable() const
{
	if (!Node || Node->IsEditConst())
	{
		return false;
	}
	const SDetailsView* View = Node->GetContext()->View;
	return !View || View->IsPropertyEditingEnabled();
}

const FFieldClass* FPropertyHandleImpl::GetPropertyClass() const
{
	return Node ? Node->GetProperty()->GetClass() : nullptr;
}

FProperty* FPropertyHandleImpl::GetProperty() const
{
	return Node ? Node->GetProperty() : nullptr;
}

FProperty* FPropertyHandleImpl::GetMetaDataProperty() const
{
	return Node ? Node->GetMemberProperty() : nullptr;
}

FString FPropertyHandleImpl::GeneratePathToProperty() const
{
	return Node ? Node->GetPath() : FString();
}

// The owner's name goes in front of the path, so Health declared in class Pawn gives
// "Pawn:Health". A property without an owner struct gives the bare path.
FString FPropertyHandleImpl::GetPropertyPath() const
{
	if (!Node)
	{
		return FString();
	}
	const UStruct* Owner = Node->GetProperty()->GetOwnerStruct();
	return Owner ? Owner->GetName() + TEXT(":") + Node->GetPath() : Node->GetPath();
}

// Covers elements of fixed-size members such as int32 Slots[4]. Anything else answers 0, so 0
// doesn't prove that the node is an element.
int32 FPropertyHandleImpl::GetArrayIndex() const
{
	return Node && Node->GetKind() == EPropertyNodeKind::StaticArrayElement ? Node->GetIndex() : 0;
}

// The counterpart for elements of dynamic containers. Here INDEX_NONE marks a node that is not an
// element, so 0 does mean the first one.
int32 FPropertyHandleImpl::GetIndexInArray() const
{
	return Node && Node->IsContainerElement() ? Node->GetIndex() : INDEX_NONE;
}

FText FPropertyHandleImpl::GetPropertyDisplayName() const
{
	return Node ? Node->GetDisplayName() : FText::GetEmpty();
}

// The override is kept on the node, so it outlives this handle and applies to other handles to the
// same node.
void FPropertyHandleImpl::SetPropertyDisplayName(FText InDisplayName)
{
	if (Node)
	{
		Node->DisplayNameOverride = InDisplayName;
	}
}

FText FPropertyHandleImpl::GetToolTipText() const
{
	return Node ? Node->GetToolTip() : FText::GetEmpty();
}

void FPropertyHandleImpl::SetToolTipText(const FText& ToolTip)
{
	if (Node)
	{
		Node->ToolTipOverride = ToolTip;
	}
}

// The category is read from the member property and not from the node's own, so a nested value
// reports the category of the member it belongs to. NAME_None stands for no node or no category.
FName FPropertyHandleImpl::GetDefaultCategoryName() const
{
	if (!Node)
	{
		return NAME_None;
	}
	const FString& Category = Node->GetMemberProperty()->GetMetaData(TEXT("Category"));
	return Category.IsEmpty() ? NAME_None : FName(*Category);
}

// The name is spaced out for display: a category CombatStats reads "Combat Stats".
FText FPropertyHandleImpl::GetDefaultCategoryText() const
{
	const FName Category = GetDefaultCategoryName();
	return Category.IsNone() ? FText::GetEmpty() : FText::FromString(FName::NameToDisplayString(Category.ToString(), false));
}

// Metadata set on this node and metadata of the property both count; GetMetaData looks them up in
// the same order, instance values first.
bool FPropertyHandleImpl::HasMetaData(const FName& Key) const
{
	return Node && (Node->InstanceMetaData.Contains(Key) || Node->GetProperty()->HasMetaData(Key));
}

// An instance value hides the property's value for the same key. The reference can point into the
// node's InstanceMetaData, so copy the string before setting further metadata. The static Empty
// exists because a reference needs something to refer to when there is no node.
const FString& FPropertyHandleImpl::GetMetaData(const FName& Key) const
{
	static const FString Empty;
	if (!Node)
	{
		return Empty;
	}
	if (const FString* Instance = Node->InstanceMetaData.Find(Key))
	{
		return *Instance;
	}
	return Node->GetProperty()->GetMetaData(Key);
}

// A key that is present without a value counts as true, as a bare flag does. With a value, only
// "true" in any case counts, so "1" gives false. A missing key gives false through HasMetaData.
bool FPropertyHandleImpl::GetBoolMetaData(const FName& Key) const
{
	const FString& Value = GetMetaData(Key);
	return Value.IsEmpty() ? HasMetaData(Key) : Value.Equals(TEXT("true"), ESearchCase::IgnoreCase);
}

// Text that doesn't start with a number gives 0, so a missing key can't be told from a stored 0;
// ask HasMetaData where that matters.
int32 FPropertyHandleImpl::GetIntMetaData(const FName& Key) const
{
	return FCString::Atoi(*GetMetaData(Key));
}

float FPropertyHandleImpl::GetFloatMetaData(const FName& Key) const
{
	return FCString::Atof(*GetMetaData(Key));
}

// The class is looked up on the property itself; values given to SetInstanceMetaData play no part
// here.
UClass* FPropertyHandleImpl::GetClassMetaData(const FName& Key) const
{
	return Node ? Node->GetProperty()->GetClassMetaData(*Key.ToString()) : nullptr;
}

// Setting a key again replaces its value. The property's own metadata stays as it is, so other
// nodes that show the same property are unaffected.
void FPropertyHandleImpl::SetInstanceMetaData(const FName& Key, const FString& Value)
{
	if (Node)
	{
		Node->InstanceMetaData.Add(Key, Value);
	}
}

// Unlike GetMetaData, this tells a missing key (null) from one set to an empty text, and doesn't
// fall back to the property's metadata. The pointer goes into the node's map.
const FString* FPropertyHandleImpl::GetInstanceMetaData(const FName& Key) const
{
	return Node ? Node->InstanceMetaData.Find(Key) : nullptr;
}

const TMap<FName, FString>* FPropertyHandleImpl::GetInstanceMetaDataMap() const
{
	return Node ? &Node->InstanceMetaData : nullptr;
}

// The editor has no documentation pages to link rows to.
bool FPropertyHandleImpl::HasDocumentation()
{
	return false;
}

FString FPropertyHandleImpl::GetDocumentationLink()
{
	return FString();
}

FString FPropertyHandleImpl::GetDocumentationExcerptName()
{
	return FString();
}

// ---- typed values ----------------------------------------------------------------------------

FPropertyAccess::Result FPropertyHandleImpl::GetValue(float& OutValue) const { return GetTypedValue(OutValue); }
// The overloads only choose the ValueType. GetTypedValue is a template defined in this file, and
// these calls are what instantiate it, so a new value type needs both a TValueAccess
// specialization and an overload here.
FPropertyAccess::Result FPropertyHandleImpl::GetValue(double& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(bool& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(int8& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(int16& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(int32& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(int64& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(uint8& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(uint16& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(uint32& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(uint64& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FString& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FText& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FName& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FVector& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FVector2D& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FQuat& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FRotator& OutValue) const { return GetTypedValue(OutValue); }
FPropertyAccess::Result FPropertyHandleImpl::GetValue(UObject*& OutValue) const { return GetTypedValue(OutValue); }

FPropertyAccess::Result FPropertyHandleImpl::GetValue(FVector4& OutValue) const { return GetTypedValue(OutValue); }

// A const UObject* can't bind to the UObject*& that the typed read fills, hence the local.
// OutValue is assigned on success only, as in the other overloads.
FPropertyAccess::Result FPropertyHandleImpl::GetValue(const UObject*& OutValue) const
{
	UObject* Value = nullptr;
	const FPropertyAccess::Result Result = GetTypedValue(Value);
	if (Result == FPropertyAccess::Success)
	{
		OutValue = Value;
	}
	return Result;
}

FPropertyAccess::Result FPropertyHandleImpl::GetValue(FAssetData& OutValue) const
{
	// An object reference read as the asset data of the object it names (empty data for none).
	UObject* Value = nullptr;
	const FPropertyAccess::Result Result = GetTypedValue(Value);
	if (Result == FPropertyAccess::Success)
	{
		OutValue = FAssetData(Value);
	}
	return Result;
}

// The property forms read and write field-path properties (TFieldPath<FProperty>). The host reflects
// no such property, so no handle is of that type and, as for every other wrong type, they fail.
FPropertyAccess::Result FPropertyHandleImpl::GetValue(FProperty*& OutValue) const
{
	(void)OutValue;
	return FPropertyAccess::Fail;
}

FPropertyAccess::Result FPropertyHandleImpl::GetValue(const FProperty*& OutValue) const
{
	(void)OutValue;
	return FPropertyAccess::Fail;
}

FPropertyAccess::Result FPropertyHandleImpl::SetValue(const float& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
// The set flags are accepted for the interface but not used: each of these edits is reported as
// EPropertyChangeType::ValueSet.
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const double& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const bool& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const int8& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const int16& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const int32& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const int64& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const uint8& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const uint16& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const uint32& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const uint64& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FString& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FText& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FName& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FVector& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FVector2D& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FQuat& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FRotator& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }
FPropertyAccess::Result FPropertyHandleImpl::SetValue(UObject* const& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }

FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FVector4& InValue, EPropertyValueSetFlags::Type) { return SetTypedValue(InValue); }

// The const is cast away just to share the UObject* path, since reference properties store
// pointers that are not const. The object itself isn't modified here.
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const UObject* const& InValue, EPropertyValueSetFlags::Type)
{
	UObject* const Value = const_cast<UObject*>(InValue);
	return SetTypedValue(Value);
}

FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FAssetData& InValue, EPropertyValueSetFlags::Type)
{
	// An object reference set to the object the data names; data naming nothing in memory fails,
	// empty data clears the reference.
	UObject* Asset = InValue.GetAsset();
	// GetAsset gives null both for empty data and for an asset that isn't loaded. IsValid tells
	// them apart, so that an asset that can't be found doesn't clear the reference.
	if (InValue.IsValid() && !Asset)
	{
		return FPropertyAccess::Fail;
	}
	return SetTypedValue(Asset);
}

// Null is treated as an empty text. The value takes the text route, so it isn't limited to string
// properties as the FString overload is.
FPropertyAccess::Result FPropertyHandleImpl::SetValue(const TCHAR* InValue, EPropertyValueSetFlags::Type Flags)
{
	return SetValueFromFormattedString(FString(InValue ? InValue : TEXT("")), Flags);
}

FPropertyAccess::Result FPropertyHandleImpl::SetValue(FProperty* const& InValue, EPropertyValueSetFlags::Type)
{
	(void)InValue;
	return FPropertyAccess::Fail;
}

FPropertyAccess::Result FPropertyHandleImpl::SetValue(const FProperty* const& InValue, EPropertyValueSetFlags::Type)
{
	(void)InValue;
	return FPropertyAccess::Fail;
}

// ---- text -------------------------------------------------------------------------------------

FPropertyAccess::Result FPropertyHandleImpl::GetValueData(void*& OutAddress) const
{
	if (!Node)
	{
		return FPropertyAccess::Fail;
	}
	const FPropertyAccess::Result Result = Node->CheckSameValues();
	if (Result == FPropertyAccess::Success)
	{
		// This is the address in the first object, which serves for reading because the values
		// agree. Writing through it would change that one object and send no notifications.
		OutAddress = Node->GetValueAddress(0);
	}
	return Result;
}

FPropertyAccess::Result FPropertyHandleImpl::GetValueAsFormattedString(FString& OutValue, EPropertyPortFlags PortFlags) const
{
	return Node ? Node->GetValueText(OutValue, PortFlags) : FPropertyAccess::Fail;
}

FPropertyAccess::Result FPropertyHandleImpl::GetValueAsDisplayString(FString& OutValue, EPropertyPortFlags PortFlags) const
{
	(void)PortFlags;
	if (!Node)
	{
		return FPropertyAccess::Fail;
	}
	FPropertyAccess::Result Result = FPropertyAccess::Success;
	// An array is judged by whether its element count can be told, not by comparing contents;
	// other properties need equal values in all objects. OutValue is filled on success only.
	if (Node->AsArray())
	{
		int32 Count = 0;
		Result = Node->GetElementCount(Count);
	}
	else
	{
		Result = Node->CheckSameValues();
	}
	if (Result == FPropertyAccess::Success)
	{
		OutValue = Node->GetDisplayValueText();
	}
	return Result;
}

FPropertyAccess::Result FPropertyHandleImpl::GetValueAsFormattedText(FText& OutValue) const
{
	FString Text;
	const FPropertyAccess::Result Result = GetValueAsFormattedString(Text);
	if (Result == FPropertyAccess::Success)
	{
		OutValue = FText::FromString(Text);
	}
	return Result;
}

FPropertyAccess::Result FPropertyHandleImpl::GetValueAsDisplayText(FText& OutValue) const
{
	FString Text;
	const FPropertyAccess::Result Result = GetValueAsDisplayString(Text);
	if (Result == FPropertyAccess::Success)
	{
		OutValue = FText::FromString(Text);
	}
	return Result;
}

// Editability has to be tested here, before the text is passed on, just as the typed setters do it
// before ApplyEdit.
FPropertyAccess::Result FPropertyHandleImpl::SetValueFromFormattedString(const FString& InValue, EPropertyValueSetFlags::Type Flags)
{
	(void)Flags;
	if (!Node || !IsEditable())
	{
		return FPropertyAccess::Fail;
	}
	return Node->SetValueText(InValue, nullptr);
}

// Needs exactly one text per object. The texts are applied in order, each as an edit of its own,
// and the first failure ends the loop without undoing earlier ones: with a bad second text out of
// three, the first object has changed and the third has not.
FPropertyAccess::Result FPropertyHandleImpl::SetPerObjectValues(const TArray<FString>& PerObjectValues, EPropertyValueSetFlags::Type Flags)
{
	if (!Node || PerObjectValues.Num() != static_cast<int32>(GetNumOuterObjects()))
	{
		return FPropertyAccess::Fail;
	}
	for (int32 ObjectIndex = 0; ObjectIndex < PerObjectValues.Num(); ++ObjectIndex)
	{
		const FPropertyAccess::Result Result = SetPerObjectValue(ObjectIndex, PerObjectValues[ObjectIndex], Flags);
		if (Result != FPropertyAccess::Success)
		{
			return Result;
		}
	}
	return FPropertyAccess::Success;
}

FPropertyAccess::Result FPropertyHandleImpl::SetObjectValueFromSelection()
{
	// There is no content browser, so nothing is ever selected in it.
	return FPropertyAccess::Fail;
}

// Returns false for a property without an enum. The three output arrays are filled in step, so the
// same position in each describes the same choice. They are appended to and not cleared, so pass
// them in empty.
bool FPropertyHandleImpl::GeneratePossibleValues(TArray<TSharedPtr<FString>>& OutOptionStrings, TArray<FText>& OutToolTips,
	TArray<bool>& OutRestrictedItems)
{
	if (!Node)
	{
		return false;
	}
	const FProperty* Property = Node->GetProperty();
	const UEnum* Enum = nullptr;
	if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
	{
		Enum = EnumProperty->GetEnum();
	}
	else if (const FByteProperty* ByteProperty = CastField<FByteProperty>(Property))
	{
		Enum = ByteProperty->Enum;
	}
	if (!Enum)
	{
		return false;
	}
	// Every enumerator the panel offers: not hidden, not the _MAX the header tool adds.
	const int32 NumChoices = Enum->ContainsExistingMax() ? Enum->NumEnums() - 1 : Enum->NumEnums();
	// The generated maximum is the last entry, so leaving it out takes one off the count: A, B and
	// the maximum make three entries and two choices.
	for (int32 Index = 0; Index < NumChoices; ++Index)
	{
		if (Enum->HasMetaData(TEXT("Hidden"), Index))
		{
			continue;
		}
		const FString Choice = Enum->GetDisplayNameTextByIndex(Index).ToString();
		TArray<FText> Reasons;
		const bool bDisabled = IsRestricted(Choice, Reasons);
		// IsRestricted is true for hidden as well as disabled values, so hiding needs its own
		// test. It comes before the arrays are filled, as a hidden choice must add to none of
		// them.
		bool bHidden = false;
		for (const TSharedRef<const FPropertyRestriction>& Restriction : Node->Restrictions)
		{
			bHidden = bHidden || Restriction->IsValueHidden(Choice);
		}
		if (bHidden)
		{
			continue;
		}
		OutOptionStrings.Add(MakeShared<FString>(Choice));
		OutToolTips.Add(Enum->GetToolTipTextByIndex(Index));
		OutRestrictedItems.Add(bDisabled);
	}
	return true;
}

// One object that can't be read fails the whole call, and the output then holds the texts of the
// objects before it. On success, position i belongs to object i, which is the form
// SetPerObjectValues takes.
FPropertyAccess::Result FPropertyHandleImpl::GetPerObjectValues(TArray<FString>& OutPerObjectValues) const
{
	if (!Node)
	{
		return FPropertyAccess::Fail;
	}
	OutPerObjectValues.Reset();
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		FString Value;
		if (GetPerObjectValue(ObjectIndex, Value) != FPropertyAccess::Success)
		{
			return FPropertyAccess::Fail;
		}
		OutPerObjectValues.Add(MoveTemp(Value));
	}
	return FPropertyAccess::Success;
}

FPropertyAccess::Result FPropertyHandleImpl::SetPerObjectValue(const int32 ObjectIndex, const FString& ObjectValue, EPropertyValueSetFlags::Type Flags)
{
	(void)Flags;
	if (!Node || !IsEditable() || ObjectIndex < 0 || ObjectIndex >= Node->GetNumObjects())
	{
		return FPropertyAccess::Fail;
	}
	// One object's value: imported into a copy first, so that a refused text changes nothing.
	const FProperty* Property = Node->GetProperty();
	uint8* Current = Node->GetValueAddress(ObjectIndex);
	if (!Current)
	{
		return FPropertyAccess::Fail;
	}
	const FPropertyValueOnScope Copy(Property);
	void* NewValue = Copy.Get();
	// The copy starts from the present value, so whatever the text leaves unmentioned, such as
	// some members of a struct, keeps its value instead of falling back to a default.
	Property->CopySingleValue(NewValue, Current);
	FImportComplaints Complaints;
	const TCHAR* End = Property->ImportText(*ObjectValue, NewValue, PPF_Delimited, Node->GetObject(ObjectIndex), &Complaints);
	FPropertyAccess::Result Result = FPropertyAccess::Fail;
	// Both tests are needed: a null End means that the text couldn't be parsed, while the count
	// catches complaints made during an import that still returned a position.
	if (End && Complaints.Count == 0)
	{
		// ApplyEdit offers each object in turn, so both functions compare the index: for
		// ObjectIndex 1 of three objects, 0 and 2 report no change and are not written. An
		// identical value reports no change either.
		Result = Node->ApplyEdit(
			[&](int32 Index, uint8* Value) { return Index == ObjectIndex && !Property->Identical(Value, NewValue, PPF_None); },
			[&](int32 Index, uint8* Value) {
				if (Index == ObjectIndex)
				{
					Property->CopySingleValue(Value, NewValue);
				}
			},
			EPropertyChangeType::ValueSet);
	}
	return Result;
}

FPropertyAccess::Result FPropertyHandleImpl::GetPerObjectValue(const int32 ObjectIndex, FString& OutObjectValue) const
{
	if (!Node || ObjectIndex < 0 || ObjectIndex >= Node->GetNumObjects())
	{
		return FPropertyAccess::Fail;
	}
	const uint8* Value = Node->GetValueAddress(ObjectIndex);
	if (!Value)
	{
		return FPropertyAccess::Fail;
	}
	FString Text;
	// PPF_Delimited is also what SetPerObjectValue imports with, so a text read here has the form
	// that the setter expects.
	Node->GetProperty()->ExportTextItem(Text, Value, nullptr, Node->GetObject(ObjectIndex), PPF_Delimited);
	OutObjectValue = MoveTemp(Text);
	return FPropertyAccess::Success;
}

int32 FPropertyHandleImpl::GetNumPerObjectValues() const
{
	return Node ? Node->GetNumObjects() : 0;
}

// ---- notifications ----------------------------------------------------------------------------

namespace
{
	// Adds Delegate to one of the node's notifications (nothing for a handle without a node).
	void AddToNode(const TSharedPtr<FPropertyNode>& Node, FSimpleMulticastDelegate FPropertyNode::*Notification, const FSimpleDelegate& Delegate)
	{
		// The pointer to member lets the setters below share this one null check. Delegates are
		// added to a multicast, so a second call to a "Set" method leaves the earlier delegate in
		// place.
		if (Node)
		{
			((*Node).*Notification).Add(Delegate);
		}
	}
} // namespace

void FPropertyHandleImpl::SetOnPropertyValueChanged(const FSimpleDelegate& InOnPropertyValueChanged)
{
	AddToNode(Node, &FPropertyNode::OnValueChanged, InOnPropertyValueChanged);
}

void FPropertyHandleImpl::SetOnChildPropertyValueChanged(const FSimpleDelegate& InOnChildPropertyValueChanged)
{
	AddToNode(Node, &FPropertyNode::OnChildValueChanged, InOnChildPropertyValueChanged);
}

void FPropertyHandleImpl::SetOnPropertyValuePreChange(const FSimpleDelegate& InOnPropertyValuePreChange)
{
	AddToNode(Node, &FPropertyNode::OnPreChange, InOnPropertyValuePreChange);
}

void FPropertyHandleImpl::SetOnChildPropertyValuePreChange(const FSimpleDelegate& InOnChildPropertyValuePreChange)
{
	AddToNode(Node, &FPropertyNode::OnChildPreChange, InOnChildPropertyValuePreChange);
}

void FPropertyHandleImpl::SetOnPropertyResetToDefault(const FSimpleDelegate& InOnPropertyResetToDefault)
{
	AddToNode(Node, &FPropertyNode::OnResetToDefault, InOnPropertyResetToDefault);
}

// For callers that write through raw addresses: call this before the write and NotifyPostChange
// after it, because a raw write tells nobody.
void FPropertyHandleImpl::NotifyPreChange()
{
	if (Node)
	{
		Node->NotifyPreChange();
	}
}

void FPropertyHandleImpl::NotifyPostChange(EPropertyChangeType::Type ChangeType)
{
	if (Node)
	{
		// A change handler may drop the last other reference to the node, for example by
		// rebuilding the rows. KeepAlive is declared before ChangeScope and so is released after
		// it, which keeps the node valid until the scope has closed.
		TSharedRef<FPropertyNode> KeepAlive = Node.ToSharedRef();
		FDetailsViewChangeScope ChangeScope(Node->GetContext()->View);
		Node->NotifyPostChange(ChangeType);
	}
}

// The finished event goes to the view alone, so without a view there is nothing to do. It names
// the edited property and the member that contains it, which can differ for a nested value.
void FPropertyHandleImpl::NotifyFinishedChangingProperties()
{
	if (Node && Node->GetContext()->View)
	{
		FPropertyChangedEvent Event(Node->GetProperty(), EPropertyChangeType::ValueSet);
		Event.SetActiveMemberProperty(Node->GetMemberProperty());
		Node->GetContext()->View->NotifyFinishedChangingProperties(Event);
	}
}

// ---- structure --------------------------------------------------------------------------------

TSharedPtr<IPropertyHandle> FPropertyHandleImpl::GetChildHandle(FName ChildName, bool bRecurse) const
{
	if (!Node)
	{
		return nullptr;
	}
	TSharedPtr<FPropertyNode> Child = Node->FindChildNode(ChildName, bRecurse);
	// A missing child gives a null pointer and not an invalid handle, so callers test the pointer
	// itself.
	return Child ? TSharedPtr<IPropertyHandle>(Make(Child)) : nullptr;
}

TSharedPtr<IPropertyHandle> FPropertyHandleImpl::GetChildHandle(uint32 Index) const
{
	// Indices above MAX_int32 are refused before the cast, which would otherwise turn them
	// negative.
	if (!Node || Index > static_cast<uint32>(MAX_int32))
	{
		return nullptr;
	}
	TSharedPtr<FPropertyNode> Child = Node->GetChildNode(static_cast<int32>(Index));
	return Child ? TSharedPtr<IPropertyHandle>(Make(Child)) : nullptr;
}

TSharedPtr<IPropertyHandle> FPropertyHandleImpl::GetParentHandle() const
{
	if (!Node || !Node->GetParent())
	{
		return nullptr;
	}
	// Each call makes a new handle, so two handles to the same parent differ as pointers. Compare
	// them with IsSamePropertyNode.
	return Make(Node->GetParent()->AsShared());
}

// Only a node that has a key node, as a map's pair does, gives a handle here; others give null.
TSharedPtr<IPropertyHandle> FPropertyHandleImpl::GetKeyHandle() const
{
	if (!Node || !Node->GetKeyNode())
	{
		return nullptr;
	}
	return Make(Node->GetKeyNode());
}

FPropertyAccess::Result FPropertyHandleImpl::GetNumChildren(uint32& OutNumChildren) const
{
	if (!Node)
	{
		return FPropertyAccess::Fail;
	}
	OutNumChildren = static_cast<uint32>(Node->GetNumChildNodes());
	return FPropertyAccess::Success;
}

uint32 FPropertyHandleImpl::GetNumOuterObjects() const
{
	return Node ? static_cast<uint32>(Node->GetNumObjects()) : 0;
}

// Objects are appended to what the array already holds, unlike AccessRawData, which clears its
// output first.
void FPropertyHandleImpl::GetOuterObjects(TArray<UObject*>& OuterObjects) const
{
	if (!Node)
	{
		return;
	}
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		OuterObjects.Add(Node->GetObject(ObjectIndex));
	}
}

void FPropertyHandleImpl::GetOuterPackages(TArray<UPackage*>& OuterPackages) const
{
	if (!Node)
	{
		return;
	}
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		UObject* Object = Node->GetObject(ObjectIndex);
		// A null stands in for an object that is gone, so that positions still match the object
		// indices. The same package appears once for each of its objects.
		OuterPackages.Add(Object ? Object->GetOutermost() : nullptr);
	}
}

// Position i is the value's address in object i. An entry can be null if that object has no value
// to point at, so check before use. Writing through these addresses skips the notifications; wrap
// such writes in NotifyPreChange and NotifyPostChange.
void FPropertyHandleImpl::AccessRawData(TArray<void*>& RawData)
{
	RawData.Reset();
	if (!Node)
	{
		return;
	}
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		RawData.Add(Node->GetValueAddress(ObjectIndex));
	}
}

void FPropertyHandleImpl::AccessRawData(TArray<const void*>& RawData) const
{
	RawData.Reset();
	if (!Node)
	{
		return;
	}
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		RawData.Add(Node->GetValueAddress(ObjectIndex));
	}
}

// The callback gets the address, the object's index and the number of objects, and ends the walk
// by returning false. As with AccessRawData, the address can be null.
void FPropertyHandleImpl::EnumerateRawData(const FEnumerateRawDataFuncRef& InRawDataCallback)
{
	if (!Node)
	{
		return;
	}
	const int32 NumObjects = Node->GetNumObjects();
	for (int32 ObjectIndex = 0; ObjectIndex < NumObjects; ++ObjectIndex)
	{
		if (!InRawDataCallback(Node->GetValueAddress(ObjectIndex), ObjectIndex, NumObjects))
		{
			return;
		}
	}
}

void FPropertyHandleImpl::EnumerateConstRawData(const FEnumerateConstRawDataFuncRef& InRawDataCallback) const
{
	if (!Node)
	{
		return;
	}
	const int32 NumObjects = Node->GetNumObjects();
	for (int32 ObjectIndex = 0; ObjectIndex < NumObjects; ++ObjectIndex)
	{
		if (!InRawDataCallback(Node->GetValueAddress(ObjectIndex), ObjectIndex, NumObjects))
		{
			return;
		}
	}
}

void FPropertyHandleImpl::RequestRebuildChildren()
{
	// Nothing to do: container elements follow the values on every read, and a struct's members are
	// the same for the node's whole life.
}

TArray<TSharedPtr<IPropertyHandle>> FPropertyHandleImpl::AddChildStructure(TSharedRef<FStructOnScope> ChildStructure)
{
	// Nodes here find their values in the edited objects; a struct held elsewhere gets none, so no
	// handles are made for it.
	(void)ChildStructure;
	return TArray<TSharedPtr<IPropertyHandle>>();
}

// FPropertyHandleArrayImpl uses the node's AsArray() without checking for null, so this test is
// what guarantees it an array. AsSet and AsMap do the same for their handles.
TSharedPtr<IPropertyHandleArray> FPropertyHandleImpl::AsArray()
{
	if (!Node || !Node->AsArray())
	{
		return nullptr;
	}
	return MakeShared<FPropertyHandleArrayImpl>(Node.ToSharedRef());
}

TSharedPtr<IPropertyHandleSet> FPropertyHandleImpl::AsSet()
{
	if (!Node || !Node->AsSet())
	{
		return nullptr;
	}
	return MakeShared<FPropertyHandleSetImpl>(Node.ToSharedRef());
}

TSharedPtr<IPropertyHandleMap> FPropertyHandleImpl::AsMap()
{
	if (!Node || !Node->AsMap())
	{
		return nullptr;
	}
	return MakeShared<FPropertyHandleMapImpl>(Node.ToSharedRef());
}

TSharedRef<SWidget> FPropertyHandleImpl::CreatePropertyNameWidget(const FText& NameOverride, const FText& ToolTipOverride,
	bool bDisplayResetToDefault, bool bDisplayText, bool bDisplayThumbnail) const
{
	(void)bDisplayThumbnail;
	return SNew(SPropertyNameWidget)
		.Node(Node)
		.NameOverride(NameOverride)
		.ToolTipOverride(ToolTipOverride)
		.DisplayResetToDefault(bDisplayResetToDefault)
		.DisplayText(bDisplayText);
}

TSharedRef<SWidget> FPropertyHandleImpl::CreatePropertyValueWidget(bool bDisplayDefaultPropertyButtons) const
{
	(void)bDisplayDefaultPropertyButtons;
	return SNew(SPropertyValueWidget).Node(Node);
}

void FPropertyHandleImpl::ResetToDefault()
{
	if (!Node || !IsEditable())
	{
		return;
	}
	// The default is the value in each object's archetype (its class default object).
	const FProperty* Property = Node->GetProperty();
	// The defaults of all objects are collected before the first write, so one object that can't
	// be reset ends the call with nothing changed.
	TArray<FString> Defaults;
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		UObject* Object = Node->GetObject(ObjectIndex);
		UObject* Archetype = Object ? Object->GetClass()->GetDefaultObject() : nullptr;
		// Only a whole property directly on the object can be reset. The default is found by
		// applying the property's offset to the default object itself, which would give the wrong
		// place for a struct member or a container element.
		if (!Archetype || Node->GetKind() != EPropertyNodeKind::Property || Node->GetParent())
		{
			return;
		}
		FString Text;
		Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<uint8>(Archetype), nullptr, Archetype, PPF_Delimited);
		Defaults.Add(MoveTemp(Text));
	}
	// The reset delegates run only after each object took its default. The value change has by
	// then been reported through the edits themselves.
	if (SetPerObjectValues(Defaults) == FPropertyAccess::Success)
	{
		Node->OnResetToDefault.Broadcast();
	}
}

bool FPropertyHandleImpl::DiffersFromDefault() const
{
	if (!Node || Node->GetKind() != EPropertyNodeKind::Property || Node->GetParent())
	{
		return false;
	}
	const FProperty* Property = Node->GetProperty();
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		UObject* Object = Node->GetObject(ObjectIndex);
		const UObject* Archetype = Object ? Object->GetClass()->GetDefaultObject() : nullptr;
		// A class default object is its own archetype and never differs. One differing object is
		// enough: with a default of 100, objects holding 100 and 80 give true.
		if (Archetype && Archetype != Object
			&& !Property->Identical(Node->GetValueAddress(ObjectIndex), Property->ContainerPtrToValuePtr<uint8>(Archetype), PPF_None))
		{
			return true;
		}
	}
	return false;
}

bool FPropertyHandleImpl::CanResetToDefault() const
{
	return Node && !IsEditConst() && DiffersFromDefault();
}

// A forced hide blocks the reset altogether. Without a bound delegate the normal reset runs; a
// bound one takes its place completely, so it has to change the value itself, and OnResetToDefault
// isn't broadcast from here.
void FPropertyHandleImpl::ExecuteCustomResetToDefault(const FResetToDefaultOverride& OnCustomResetToDefault)
{
	if (!Node || OnCustomResetToDefault.bForceHide)
	{
		return;
	}
	if (!OnCustomResetToDefault.OnResetToDefaultClickedDelegate.IsBound())
	{
		ResetToDefault();
		return;
	}
	OnCustomResetToDefault.OnResetToDefaultClickedDelegate.Execute(AsShared());
}

FText FPropertyHandleImpl::GetResetToDefaultLabel() const
{
	return FText::GetEmpty();
}

// The mark sits on the node, so IsCustomized reports it through other handles to the same node as
// well.
void FPropertyHandleImpl::MarkHiddenByCustomization()
{
	if (Node)
	{
		Node->bCustomized = true;
	}
}

void FPropertyHandleImpl::MarkResetToDefaultCustomized(bool bCustomized)
{
	if (Node)
	{
		Node->bResetToDefaultCustomized = bCustomized;
	}
}

void FPropertyHandleImpl::ClearResetToDefaultCustomized()
{
	MarkResetToDefaultCustomized(false);
}

bool FPropertyHandleImpl::IsCustomized() const
{
	return Node && Node->bCustomized;
}

bool FPropertyHandleImpl::IsResetToDefaultCustomized() const
{
	return Node && Node->bResetToDefaultCustomized;
}

// Handles are compared by the node they share, not by their own address. Two handles without a
// node don't count as the same.
bool FPropertyHandleImpl::IsSamePropertyNode(TSharedPtr<IPropertyHandle> OtherHandle) const
{
	return OtherHandle && Node && NodeOf(*OtherHandle) == Node;
}

void FPropertyHandleImpl::AddRestriction(TSharedRef<const FPropertyRestriction> Restriction)
{
	if (Node)
	{
		Node->Restrictions.Add(Restriction);
	}
}

bool FPropertyHandleImpl::IsRestricted(const FString& Value) const
{
	TArray<FText> Reasons;
	return IsRestricted(Value, Reasons);
}

// Hidden counts as restricted, just like disabled. The loop goes on after the first match so that
// OutReasons gets the reason of each restriction that applies; reasons are appended to what the
// array already holds.
bool FPropertyHandleImpl::IsRestricted(const FString& Value, TArray<FText>& OutReasons) const
{
	if (!Node)
	{
		return false;
	}
	bool bRestricted = false;
	for (const TSharedRef<const FPropertyRestriction>& Restriction : Node->Restrictions)
	{
		if (Restriction->IsValueHidden(Value) || Restriction->IsValueDisabled(Value))
		{
			OutReasons.Add(Restriction->GetReason());
			bRestricted = true;
		}
	}
	return bRestricted;
}

// Several reasons are put on lines of their own in one tooltip. If the value isn't restricted,
// OutTooltip is left as it was.
bool FPropertyHandleImpl::GenerateRestrictionToolTip(const FString& Value, FText& OutTooltip) const
{
	TArray<FText> Reasons;
	if (!IsRestricted(Value, Reasons))
	{
		return false;
	}
	TArray<FString> Lines;
	for (const FText& Reason : Reasons)
	{
		Lines.Add(Reason.ToString());
	}
	OutTooltip = FText::FromString(FString::Join(Lines, TEXT("\n")));
	return true;
}

void FPropertyHandleImpl::SetIgnoreValidation(bool bInIgnore)
{
	// Kept for the widgets; values set here are checked by the property's import either way.
	if (Node)
	{
		Node->bIgnoreValidation = bInIgnore;
	}
}

// ---- arrays -----------------------------------------------------------------------------------

FPropertyHandleArrayImpl::FPropertyHandleArrayImpl(const TSharedRef<FPropertyNode>& InNode)
	: Node(InNode)
{
}

// Shared path of the structural edits. A negative Index means that the edit concerns no given
// element, and skips the range check. The arrays of all objects are checked before any is touched,
// because their lengths can differ and an index valid for one may lie outside another.
FPropertyAccess::Result FPropertyHandleArrayImpl::EditArrays(int32 Index, bool bIndexMayBeEnd, EPropertyChangeType::Type ChangeType,
	TFunctionRef<void(FScriptArrayHelper& Array)> Edit)
{
	if (Node->IsEditConst())
	{
		return FPropertyAccess::Fail;
	}
	FArrayProperty* ArrayProperty = Node->AsArray();
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		uint8* ArrayValue = Node->GetValueAddress(ObjectIndex);
		if (!ArrayValue)
		{
			return FPropertyAccess::Fail;
		}
		const int32 Num = FScriptArrayHelper(ArrayProperty, ArrayValue).Num();
		// With three elements, an edit of an existing element may use 0 to 2; Insert passes
		// bIndexMayBeEnd and may also use 3, which appends.
		if (Index >= 0 && (Index > Num || (Index == Num && !bIndexMayBeEnd)))
		{
			return FPropertyAccess::Fail;
		}
	}
	// The element the edit is about: the one added at the end, inserted, removed or moved.
	int32 ElementIndex = Index;
	// An item added at the end gets the present count as its index: with three elements the new
	// one is 3. It has to be read before the edit, while the count is still the old one.
	if (ChangeType == EPropertyChangeType::ArrayAdd && Index < 0)
	{
		Node->GetElementCount(ElementIndex);
	}
	// No comparison is made: a structural edit is applied to every object. Edit is captured by
	// reference and must be run before this method returns.
	const FPropertyAccess::Result Result = Node->ApplyEdit([](int32, uint8*) { return true; },
		[ArrayProperty, &Edit](int32, uint8* ArrayValue) {
			FScriptArrayHelper Array(ArrayProperty, ArrayValue);
			Edit(Array);
		},
		ChangeType, ElementIndex);
	if (Result == FPropertyAccess::Success)
	{
		// Reached by each successful edit, including swaps and moves that leave the count as it
		// was, so listeners shouldn't assume a new length.
		Node->OnNumElementsChanged.Broadcast();
	}
	return Result;
}

FPropertyAccess::Result FPropertyHandleArrayImpl::AddItem()
{
	return EditArrays(-1, false, EPropertyChangeType::ArrayAdd, [](FScriptArrayHelper& Array) { Array.AddValue(); });
}

FPropertyAccess::Result FPropertyHandleArrayImpl::EmptyArray()
{
	return EditArrays(-1, false, EPropertyChangeType::ArrayClear, [](FScriptArrayHelper& Array) { Array.EmptyValues(); });
}

FPropertyAccess::Result FPropertyHandleArrayImpl::Insert(int32 Index)
{
	return EditArrays(Index, true, EPropertyChangeType::ArrayAdd, [Index](FScriptArrayHelper& Array) { Array.InsertValues(Index); });
}

FPropertyAccess::Result FPropertyHandleArrayImpl::DuplicateItem(int32 Index)
{
	const FProperty* Inner = Node->AsArray()->Inner;
	return EditArrays(Index, false, EPropertyChangeType::Duplicate, [Index, Inner](FScriptArrayHelper& Array) {
		Array.InsertValues(Index + 1);
		// Both addresses are taken after the insertion, which can move the array's memory.
		// Duplicating index 0 of A, B gives A, A, B, with the copy right after its source.
		Inner->CopySingleValue(Array.GetRawPtr(Index + 1), Array.GetRawPtr(Index));
	});
}

FPropertyAccess::Result FPropertyHandleArrayImpl::DeleteItem(int32 Index)
{
	return EditArrays(Index, false, EPropertyChangeType::ArrayRemove, [Index](FScriptArrayHelper& Array) { Array.RemoveValues(Index); });
}

FPropertyAccess::Result FPropertyHandleArrayImpl::SwapItems(int32 FirstIndex, int32 SecondIndex)
{
	if (FirstIndex < 0 || SecondIndex < 0)
	{
		return FPropertyAccess::Fail;
	}
	// Checking the larger index is enough: neither is negative, so if the larger one is within the
	// array, the smaller is too.
	return EditArrays(FMath::Max(FirstIndex, SecondIndex), false, EPropertyChangeType::ArrayMove,
		[FirstIndex, SecondIndex](FScriptArrayHelper& Array) { Array.SwapValues(FirstIndex, SecondIndex); });
}

// OutNumItems is written on success only, so it keeps its old value when no common count can be
// given.
FPropertyAccess::Result FPropertyHandleArrayImpl::GetNumElements(uint32& OutNumItems) const
{
	int32 Count = 0;
	const FPropertyAccess::Result Result = Node->GetElementCount(Count);
	if (Result == FPropertyAccess::Success)
	{
		OutNumItems = static_cast<uint32>(Count);
	}
	return Result;
}

FPropertyAccess::Result FPropertyHandleArrayImpl::MoveElementTo(int32 OriginalIndex, int32 NewIndex)
{
	if (OriginalIndex < 0 || NewIndex < 0)
	{
		return FPropertyAccess::Fail;
	}
	return EditArrays(FMath::Max(OriginalIndex, NewIndex), false, EPropertyChangeType::ArrayMove,
		[OriginalIndex, NewIndex](FScriptArrayHelper& Array) {
			// Neighbours are swapped one step at a time so that the other elements keep their
			// order: moving 0 to 2 in A, B, C, D gives B, A, C, D and then B, C, A, D. A single
			// swap of the ends would give C, B, A, D. Equal indices leave the loop at once.
			const int32 Step = NewIndex > OriginalIndex ? 1 : -1;
			for (int32 At = OriginalIndex; At != NewIndex; At += Step)
			{
				Array.SwapValues(At, At + Step);
			}
		});
}

// Adds to the node's delegates without replacing earlier ones. They are run by EditArrays, for
// edits made through array handles to this node.
void FPropertyHandleArrayImpl::SetOnNumElementsChanged(FSimpleDelegate& InOnNumElementsChanged)
{
	Node->OnNumElementsChanged.Add(InOnNumElementsChanged);
}

// Has to return a handle even when GetChildNode yields no node for the index; that handle is then
// invalid, so check IsValidHandle before using it.
TSharedRef<IPropertyHandle> FPropertyHandleArrayImpl::GetElement(int32 Index) const
{
	return FPropertyHandleImpl::Make(Node->GetChildNode(Index));
}

// ---- sets and maps ----------------------------------------------------------------------------

FPropertyHandleHashedContainerImpl::FPropertyHandleHashedContainerImpl(const TSharedRef<FPropertyNode>& InNode)
	: Node(InNode)
{
}

// Shared path of set and map edits. CanEdit and the index are checked in the containers of all
// objects before the first is changed, so a refusal by one leaves all as they were. INDEX_NONE
// means that the edit concerns no single element.
FPropertyAccess::Result FPropertyHandleHashedContainerImpl::EditContainers(int32 Index, EPropertyChangeType::Type ChangeType,
	TFunctionRef<bool(uint8* Container)> CanEdit, TFunctionRef<void(uint8* Container, int32 SparseIndex)> Edit)
{
	if (Node->IsEditConst())
	{
		return FPropertyAccess::Fail;
	}
	const FProperty* Property = Node->GetProperty();
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		uint8* Container = Node->GetValueAddress(ObjectIndex);
		if (!Container || !CanEdit(Container)
			|| (Index != INDEX_NONE && FPropertyNode::SparseIndexOf(Property, Container, Index) == INDEX_NONE))
		{
			return FPropertyAccess::Fail;
		}
	}
	const FPropertyAccess::Result Result = Node->ApplyEdit([](int32, uint8*) { return true; },
		[Property, Index, &Edit](int32, uint8* Container) {
			// Hashed containers can have free slots between their elements, so the element's
			// position has to be turned into a slot number. This is done for each container
			// separately, as the same position can lie in a different slot in each object.
			Edit(Container, Index == INDEX_NONE ? INDEX_NONE : FPropertyNode::SparseIndexOf(Property, Container, Index));
		},
		ChangeType, Index);
	if (Result == FPropertyAccess::Success)
	{
		Node->OnNumElementsChanged.Broadcast();
	}
	return Result;
}

// One container is enough for true. Objects without a value address are passed over, so they count
// as not holding the key.
bool FPropertyHandleHashedContainerImpl::AnyContainerHolds(TFunctionRef<bool(const uint8* Container)> Holds) const
{
	for (int32 ObjectIndex = 0; ObjectIndex < Node->GetNumObjects(); ++ObjectIndex)
	{
		const uint8* Container = Node->GetValueAddress(ObjectIndex);
		if (Container && Holds(Container))
		{
			return true;
		}
	}
	return false;
}

FPropertyAccess::Result FPropertyHandleHashedContainerImpl::CountElements(uint32& OutNumElements) const
{
	int32 Count = 0;
	const FPropertyAccess::Result Result = Node->GetElementCount(Count);
	if (Result == FPropertyAccess::Success)
	{
		OutNumElements = static_cast<uint32>(Count);
	}
	return Result;
}

namespace
{
	// Where a set's handle and a map's differ: the property, its script helper, and the helper's
	// words for the key (a set's element, a map's key; a new map pair gets the default value).
	struct FSetHandleOps
	{
		// The TOps templates below call these functions by name, so both structs must offer the
		// same set with matching parameters. An operation added to one is needed in the other as
		// soon as a shared template uses it.
		static FSetProperty* PropertyOf(const FPropertyNode& Node) { return Node.AsSet(); }
		static const FProperty* KeyPropertyOf(const FSetProperty* Property) { return Property->ElementProp; }
		static bool Holds(const FSetProperty* Property, const uint8* Container, const void* Key)
		{
			return FScriptSetHelper(Property, Container).FindElementIndex(Key) != INDEX_NONE;
		}
		static void Add(const FSetProperty* Property, uint8* Container, const void* Key) { FScriptSetHelper(Property, Container).AddElement(Key); }
		static void RemoveAt(const FSetProperty* Property, uint8* Container, int32 Sparse) { FScriptSetHelper(Property, Container).RemoveAt(Sparse); }
		static void Empty(const FSetProperty* Property, uint8* Container) { FScriptSetHelper(Property, Container).EmptyElements(); }
	};

	struct FMapHandleOps
	{
		static FMapProperty* PropertyOf(const FPropertyNode& Node) { return Node.AsMap(); }
		static const FProperty* KeyPropertyOf(const FMapProperty* Property) { return Property->KeyProp; }
		static bool Holds(const FMapProperty* Property, const uint8* Container, const void* Key)
		{
			return FScriptMapHelper(Property, Container).FindMapIndexWithKey(Key) != INDEX_NONE;
		}
		// FindOrAdd leaves the pair alone if the key exists. AddDefaultKey rules that case out
		// beforehand, so here it adds a new pair.
		static void Add(const FMapProperty* Property, uint8* Container, const void* Key) { FScriptMapHelper(Property, Container).FindOrAdd(Key); }
		static void RemoveAt(const FMapProperty* Property, uint8* Container, int32 Sparse) { FScriptMapHelper(Property, Container).RemoveAt(Sparse); }
		static void Empty(const FMapProperty* Property, uint8* Container) { FScriptMapHelper(Property, Container).EmptyValues(); }
	};
} // namespace

// True if the container of at least one object holds the default key. AddDefaultKey refuses in
// just that case, so this tells a caller beforehand that adding would fail.
template <typename TOps>
bool FPropertyHandleHashedContainerImpl::HoldsDefaultKey() const
{
	const auto* Property = TOps::PropertyOf(*Node);
	const FPropertyValueOnScope Default(TOps::KeyPropertyOf(Property));
	return AnyContainerHolds([Property, &Default](const uint8* Container) { return TOps::Holds(Property, Container, Default.Get()); });
}

template <typename TOps>
FPropertyAccess::Result FPropertyHandleHashedContainerImpl::AddDefaultKey()
{
	// The new key is the default value, which the container holds once at most.
	const auto* Property = TOps::PropertyOf(*Node);
	const FPropertyValueOnScope Default(TOps::KeyPropertyOf(Property));
	// One container that already holds the default key refuses the edit for all. A set of int32
	// holding 4 and 7 gains 0; a second call then fails, because 0 is there. Default is held by
	// reference and has to live until EditContainers returns.
	return EditContainers(INDEX_NONE, EPropertyChangeType::ArrayAdd,
		[Property, &Default](uint8* Container) { return !TOps::Holds(Property, Container, Default.Get()); },
		[Property, &Default](uint8* Container, int32) { TOps::Add(Property, Container, Default.Get()); });
}

template <typename TOps>
FPropertyAccess::Result FPropertyHandleHashedContainerImpl::DeleteAt(int32 Index)
{
	// Negative values must be stopped here. INDEX_NONE tells EditContainers that there is no
	// index, so it would skip the range check and hand INDEX_NONE to RemoveAt as a slot.
	if (Index < 0)
	{
		return FPropertyAccess::Fail;
	}
	const auto* Property = TOps::PropertyOf(*Node);
	return EditContainers(Index, EPropertyChangeType::ArrayRemove, [](uint8*) { return true; },
		[Property](uint8* Container, int32 Sparse) { TOps::RemoveAt(Property, Container, Sparse); });
}

// No element is named and nothing is tested beforehand, so a container that is already empty
// passes as well.
template <typename TOps>
FPropertyAccess::Result FPropertyHandleHashedContainerImpl::EmptyAll()
{
	const auto* Property = TOps::PropertyOf(*Node);
	return EditContainers(INDEX_NONE, EPropertyChangeType::ArrayClear, [](uint8*) { return true; },
		[Property](uint8* Container, int32) { TOps::Empty(Property, Container); });
}

// Says whether AddItem would be refused, since a new element starts as the default value and a set
// holds each value once.
bool FPropertyHandleSetImpl::HasDefaultElement()
{
	return HoldsDefaultKey<FSetHandleOps>();
}

FPropertyAccess::Result FPropertyHandleSetImpl::AddItem()
{
	return AddDefaultKey<FSetHandleOps>();
}

FPropertyAccess::Result FPropertyHandleSetImpl::Empty()
{
	return EmptyAll<FSetHandleOps>();
}

FPropertyAccess::Result FPropertyHandleSetImpl::DeleteItem(int32 Index)
{
	return DeleteAt<FSetHandleOps>(Index);
}

// Only keys are looked at. A pair with the default key counts whatever its value is.
bool FPropertyHandleMapImpl::HasDefaultKey()
{
	return HoldsDefaultKey<FMapHandleOps>();
}

FPropertyAccess::Result FPropertyHandleMapImpl::AddItem()
{
	// A new pair has the default key and the default value.
	return AddDefaultKey<FMapHandleOps>();
}

FPropertyAccess::Result FPropertyHandleMapImpl::Empty()
{
	return EmptyAll<FMapHandleOps>();
}

// The slot belongs to the whole pair, so the value goes together with its key.
FPropertyAccess::Result FPropertyHandleMapImpl::DeleteItem(int32 Index)
{
	return DeleteAt<FMapHandleOps>(Index);
}
