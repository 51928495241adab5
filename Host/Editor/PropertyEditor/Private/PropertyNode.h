// FPropertyNode: one property of the selection as the Details view holds it: a top-level property of
// the selected objects, a member of a struct, or an element of an array, set or map. It finds the value in each
// selected object, reads and writes it as text, and keeps the change delegates that the handles of
// the property share.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Optional.h"
#include "PropertyEditorModule.h"
#include "PropertyRestriction.h"
#include "Templates/Function.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

class FPropertyNode;
class SDetailsView;

// What every node of one layout shares: the selected objects and the view they belong to.
struct FDetailsViewContext
{
	TArray<TWeakObjectPtr<UObject>> Objects;
	// Null once the layout is torn down: a handle kept longer reads and writes, but tells no view.
	SDetailsView* View = nullptr;
	// Whether properties editable on class defaults only get nodes.
	bool bShowDefaultsOnly = true;
	// Every node made for the layout, so that tearing it down can drop their bindings.
	TArray<TWeakPtr<FPropertyNode>> Nodes;
};

enum class EPropertyNodeKind : uint8
{
	// A property of the objects or a member of a struct.
	Property,
	// An element of a dynamic array.
	ArrayElement,
	// An element of a fixed-size (C array) property.
	StaticArrayElement,
	// An element of a set.
	SetElement,
	// The value of one pair of a map (the map's children); its key is a node of its own.
	MapValue,
	// The key of one pair of a map, reached through the value's node.
	MapKey,
};

class FPropertyNode : public TSharedFromThis<FPropertyNode>
{
public:
	static TSharedRef<FPropertyNode> Make(const TSharedRef<FDetailsViewContext>& Context, FProperty* Property,
		FPropertyNode* Parent, EPropertyNodeKind Kind, int32 Index);

	FPropertyNode(const TSharedRef<FDetailsViewContext>& InContext, FProperty* InProperty, FPropertyNode* InParent,
		EPropertyNodeKind InKind, int32 InIndex);

	// Whether a property gets a node: editable or visible, not an edit-condition toggle, not
	// defaults-only when the view hides those.
	static bool ShouldShowProperty(const FProperty* Property, bool bShowDefaultsOnly);

	FProperty* GetProperty() const
	{
		return Property;
	}

	FPropertyNode* GetParent() const
	{
		return Parent;
	}

	EPropertyNodeKind GetKind() const
	{
		return Kind;
	}

	// The element index (INDEX_NONE for a property).
	int32 GetIndex() const
	{
		return Index;
	}

	// "RoleAnimData.MaxWalkSpeed", "RuntimeTransforms(3)".
	const FString& GetPath() const
	{
		return Path;
	}

	// The node's own name in its path: the property name, or the element index.
	FString GetNodeName() const;

	// The top-level property of the objects that holds this one.
	FProperty* GetMemberProperty() const;

	bool IsAdvanced() const
	{
		return bAdvanced;
	}

	// A read-only property, or one inside a read-only struct, or one an object refuses to change.
	bool IsEditConst() const;

	FText GetDisplayName() const;
	FText GetToolTip() const;

	const TSharedRef<FDetailsViewContext>& GetContext() const
	{
		return Context;
	}

	int32 GetNumObjects() const
	{
		return Context->Objects.Num();
	}

	UObject* GetObject(int32 ObjectIndex) const
	{
		return Context->Objects[ObjectIndex].Get();
	}

	// The value's address in the object at ObjectIndex; null when the object is gone or the element
	// no longer exists.
	uint8* GetValueAddress(int32 ObjectIndex) const;

	// Kinds of value.
	FStructProperty* AsStruct() const;
	FArrayProperty* AsArray() const;
	FSetProperty* AsSet() const;
	FMapProperty* AsMap() const;
	bool IsStaticArray() const;
	// An array, set or map: children follow its element count.
	bool IsDynamicContainer() const
	{
		return AsArray() || AsSet() || AsMap();
	}
	// An element of an array, set or map.
	bool IsContainerElement() const
	{
		return Kind == EPropertyNodeKind::ArrayElement || Kind == EPropertyNodeKind::SetElement || Kind == EPropertyNodeKind::MapValue
			|| Kind == EPropertyNodeKind::MapKey;
	}
	// A set element or map key: the value its container hashes.
	bool IsHashedElement() const
	{
		return Kind == EPropertyNodeKind::SetElement || Kind == EPropertyNodeKind::MapKey;
	}

	// The key of a map value's pair (empty for other nodes).
	const TSharedPtr<FPropertyNode>& GetKeyNode() const
	{
		return KeyNode;
	}

	// The elements a container value holds (an array, set or map; 0 for anything else).
	static int32 NumContainerElements(const FProperty* Container, const void* Value);
	// A set's or map's storage index of its Nth element (INDEX_NONE past the end): their storage
	// has holes where elements were removed.
	static int32 SparseIndexOf(const FProperty* Container, const void* Value, int32 ElementIndex);

	// Children: a struct's shown members, a container's elements (as many as the first object holds;
	// a map's are its values), a fixed-size array's elements. Built on first use; a container's follow
	// its length.
	int32 GetNumChildNodes();
	TSharedPtr<FPropertyNode> GetChildNode(int32 ChildIndex);
	// A struct member by name, searching nested structs too when bRecurse.
	TSharedPtr<FPropertyNode> FindChildNode(FName ChildName, bool bRecurse);
	// The names of the children, for messages.
	TArray<FString> GetChildNames();

	// A container's element count: MultipleValues when the objects' counts differ.
	FPropertyAccess::Result GetElementCount(int32& OutCount) const;

	// Whether the objects hold different values (for arrays: different element counts).
	FPropertyAccess::Result CheckSameValues() const;

	// The value in the text import and export syntax.
	FPropertyAccess::Result GetValueText(FString& OutText, int32 PortFlags) const;

	// What the panel shows: an enumerator's display name, "N Array elements" (Set, Map),
	// "Multiple Values".
	FString GetDisplayValueText() const;

	// Sets every object's value from text. Nothing is told when no value changes. A value the
	// property does not take fails with the reason in OutError and changes nothing.
	FPropertyAccess::Result SetValueText(const FString& Text, FString* OutError, bool* bOutChanged = nullptr);

	// Runs an edit: Differs says whether an object's value would change; when any would, the objects
	// and delegates are told before, Write changes each object's value, and they are told after.
	// ElementIndex names the element of this array an edit added, removed or moved (INDEX_NONE: the
	// whole value changed).
	FPropertyAccess::Result ApplyEdit(TFunctionRef<bool(int32 ObjectIndex, uint8* Value)> Differs,
		TFunctionRef<void(int32 ObjectIndex, uint8* Value)> Write, EPropertyChangeType::Type ChangeType,
		int32 ElementIndex = INDEX_NONE);

	void NotifyPreChange();
	void NotifyPostChange(EPropertyChangeType::Type ChangeType, int32 ElementIndex = INDEX_NONE);

	// Drops every binding and child (the layout is torn down).
	void Reset();

	// Change delegates, shared by every handle of the node.
	FSimpleMulticastDelegate OnValueChanged;
	FSimpleMulticastDelegate OnChildValueChanged;
	FSimpleMulticastDelegate OnPreChange;
	FSimpleMulticastDelegate OnChildPreChange;
	FSimpleMulticastDelegate OnResetToDefault;
	FSimpleMulticastDelegate OnNumElementsChanged;

	// Placed, hidden or edited by a customization: no default row is built for it.
	bool bCustomized = false;
	bool bResetToDefaultCustomized = false;
	TOptional<FText> DisplayNameOverride;
	TOptional<FText> ToolTipOverride;
	TMap<FName, FString> InstanceMetaData;
	TArray<TSharedRef<const FPropertyRestriction>> Restrictions;
	bool bIgnoreValidation = false;

private:
	void BuildChildren();

	TSharedRef<FDetailsViewContext> Context;
	FProperty* Property;
	// The node that holds this one. A child keeps its parent alive (a handle of a member may outlive
	// the layout); the parent's list of children is cleared when the layout is torn down.
	FPropertyNode* Parent;
	TSharedPtr<FPropertyNode> ParentRef;
	EPropertyNodeKind Kind;
	int32 Index;
	bool bAdvanced;
	FString Path;
	TArray<TSharedPtr<FPropertyNode>> Children;
	TSharedPtr<FPropertyNode> KeyNode;
	bool bChildrenBuilt = false;
};
