// Dynamic delegates: delegates bound by object and function name, as reflection and script see them.
// FScriptDelegate holds one binding, FMulticastScriptDelegate an invocation list; the types that
// DECLARE_DYNAMIC_DELEGATE* and DECLARE_DYNAMIC_MULTICAST_DELEGATE* declare derive from them and
// call the bound UFUNCTIONs through ProcessEvent with a parameter block laid out as the header
// tool's signature function describes it (DelegateName::FHostParms).
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

#include <type_traits>

// Binds functions by object and name and calls them through a raw pointer to a parameter block. A
// binding pairs a weak object pointer with a function name; a multicast list holds several and
// prunes dead ones when bindings are added or removed. The declaration macros build one class per
// delegate type, whose Broadcast or Execute copies the arguments into an FHostParms, passes the
// block down to HostScriptDelegates::Call and then copies reference parameters back to the caller.
// Bind before calling Execute, which is fatal on an unbound delegate, whereas Broadcast accepts an
// empty list.
class UObject;

namespace HostScriptDelegates
{
	// True when Object's class has a function named FunctionName.
	COREUOBJECT_API bool HasFunction(const UObject* Object, FName FunctionName);
	// Calls the function by name with Parms through ProcessEvent (fatal when it does not exist).
	COREUOBJECT_API void Call(UObject* Object, FName FunctionName, void* Parms);
	// Logs the engine's complaint when a dynamic binding names no UFUNCTION of Object.
	COREUOBJECT_API void CheckBindable(const UObject* Object, FName FunctionName);
	// The function's name from the text of a member pointer: "&UMyClass::OnHit" gives "OnHit".
	COREUOBJECT_API FName FunctionNameFromText(const TCHAR* Text);

	// How a parameter is kept in the parameter block: by value, without const or reference.
	template <typename T>
	struct TParm
	{
		// std::decay drops the reference and the const, so both const FString& and FString& are
		// stored as FString. The block therefore owns its values, and a function that writes to
		// them changes the block, not the caller's variable.
		typedef typename std::decay<T>::type Type;
	};

	// After the call, a non-const reference parameter receives what the function left in the block.
	template <typename T>
	struct TCopyBack
	{
		// The fallback, picked for parameters passed by value. The caller expects no result from
		// those, so nothing is copied; the loose template arguments let the macros emit the same
		// Run call for every parameter kind.
		template <typename TArg, typename TValue>
		static void Run(TArg&, const TValue&)
		{
		}
	};
	// Picked for a non-const reference: with int32& the match gives T = int32.
	template <typename T>
	struct TCopyBack<T&>
	{
		// Runs after the call has returned. Arg is the caller's own variable and Value the member
		// of the block, so the parameter type must be assignable.
		static void Run(T& Arg, const T& Value) { Arg = Value; }
	};
	// More specialised than the T& version, so it wins for const references. Without it, const
	// FString& would match T& with T = const FString, and the assignment in Run would not compile.
	template <typename T>
	struct TCopyBack<const T&>
	{
		// Const references are input only, so whatever the function did to its copy in the block
		// is dropped here.
		template <typename TArg, typename TValue>
		static void Run(TArg&, const TValue&)
		{
		}
	};
} // namespace HostScriptDelegates

// One binding: an object, held weakly, and the name of one of its functions.
template <typename TWeakPtr = FWeakObjectPtr>
class TScriptDelegate
{
public:
	TScriptDelegate() = default;

	// Replaces any earlier binding without testing the object or the name. A null object or a
	// function the class does not have is stored all the same and shows up later as IsBound()
	// returning false.
	void BindUFunction(UObject* InObject, const FName& InFunctionName)
	{
		// Stored through the weak pointer, so binding does not keep the object alive and the owner
		// need not unbind before the object goes away.
		Object = InObject;
		FunctionName = InFunctionName;
	}
	// Bound to a live object that has the function.
	bool IsBound() const
	{
		// Resolved once, so the null test and the function lookup below work on the same pointer.
		UObject* Target = Object.Get();
		// The order matters: the name and null tests come first, so HasFunction only runs with a
		// real object and a real name. The lookup is repeated on each call and is not cached.
		return FunctionName != NAME_None && Target && HostScriptDelegates::HasFunction(Target, FunctionName);
	}
	// The null test comes first because a dead binding also resolves to null; without it, asking
	// about a null object would match every dead binding.
	bool IsBoundToObject(const void* InUserObject) const { return InUserObject && (const void*)Object.Get() == InUserObject; }
	// The binding names nothing any more (its object is gone).
	bool IsCompactable() const { return FunctionName == NAME_None || !Object.Get(true); }
	// Leaves the binding in the state that IsBound() reports as false and IsCompactable() as true,
	// so a list holding such an entry drops it at its next compaction.
	void Unbind()
	{
		Object.Reset();
		FunctionName = NAME_None;
	}
	void Clear() { Unbind(); }
	// Null when nothing is bound or the object is gone, so callers must test the result before
	// using it.
	UObject* GetUObject() const { return Object.Get(); }
	// Can return an object that garbage collection has already marked unreachable, which suits
	// comparison and clean-up but not calling into it.
	UObject* GetUObjectEvenIfUnreachable() const { return Object.GetEvenIfUnreachable(); }
	// The name stays after the object has died, so a name other than NAME_None does not prove that
	// the delegate is bound.
	FName GetFunctionName() const { return FunctionName; }

	// Calls the bound function; fatal when nothing is bound.
	template <class UObjectTemplate>
	void ProcessDelegate(void* Parameters) const
	{
		// Holds the raw pointer for the duration of this call only; the weak pointer is resolved
		// afresh the next time.
		UObject* Target = Object.Get();
		// Covers a missing object and a missing name. A name that the object's class does not have
		// passes this test and is caught inside Call, so callers that are unsure should ask
		// IsBound() first.
		checkf(Target != nullptr && FunctionName != NAME_None, TEXT("ProcessDelegate() called with no object bound to delegate"));
		// The block is handed over by address and not copied. That is how output parameters and
		// the return value get back: the function writes into the caller's FHostParms, which
		// Execute reads afterwards.
		HostScriptDelegates::Call(Target, FunctionName, Parameters);
	}

	// Two bindings are equal when both the object and the name match, so two functions of one
	// object count as different. The multicast list relies on this operator for Contains,
	// AddUnique and Remove.
	bool operator==(const TScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }
	bool operator!=(const TScriptDelegate& Other) const { return !(*this == Other); }

protected:
	// Weak by design of the type: the delegate neither owns the object nor extends its life, so
	// each use has to resolve it and handle null.
	TWeakPtr Object;
	// Kept as a name, not as a function pointer, so the function is looked up on the object's
	// class when it is called.
	FName FunctionName;
};

// An invocation list of bindings, called in the order they were added.
template <typename TWeakPtr = FWeakObjectPtr>
class TMulticastScriptDelegate
{
public:
	// Names the entry type once, so that the list, its loops and its lambdas all follow the chosen
	// weak pointer type.
	typedef TScriptDelegate<TWeakPtr> FScriptDelegateType;

	// Answers whether a broadcast would reach at least one function. A list that holds nothing but
	// dead bindings is not empty, yet gives false here.
	bool IsBound() const
	{
		for (const FScriptDelegateType& Delegate : InvocationList)
		{
			// Stops at the first usable entry, which saves the function lookups for the rest.
			if (Delegate.IsBound())
			{
				return true;
			}
		}
		return false;
	}
	// Compares whole bindings with operator== and does not ask whether the target is still alive
	// or has the function.
	bool Contains(const FScriptDelegateType& InDelegate) const { return InvocationList.Contains(InDelegate); }
	// Matches by resolved object, so a null InObject gives false even when the list holds dead
	// bindings with the same name.
	bool Contains(const UObject* InObject, FName InFunctionName) const
	{
		for (const FScriptDelegateType& Delegate : InvocationList)
		{
			// The name is compared first, so the weak pointer is only resolved for entries whose
			// name already fits.
			if (Delegate.GetFunctionName() == InFunctionName && Delegate.IsBoundToObject(InObject))
			{
				return true;
			}
		}
		return false;
	}
	// Accepts duplicates: adding the same binding twice makes the function run twice per
	// broadcast. Use AddUnique when registration code may run more than once.
	void Add(const FScriptDelegateType& InDelegate)
	{
		// Clearing dead entries on each addition keeps a long-lived list from growing as
		// short-lived listeners come and go. It runs before the new entry is in the list, so an
		// unbound delegate passed in stays until the next compaction.
		CompactInvocationList();
		InvocationList.Add(InDelegate);
	}
	// Keeps the position of an existing entry: for a list of A and B, adding A leaves A, B, while
	// adding C gives A, B, C.
	void AddUnique(const FScriptDelegateType& InDelegate)
	{
		CompactInvocationList();
		// Linear search through the list by binding equality, so the cost grows with the number of
		// listeners.
		InvocationList.AddUnique(InDelegate);
	}
	void Remove(const FScriptDelegateType& InDelegate)
	{
		// Takes out every entry equal to the argument, so a binding that was added twice is gone
		// after one call. The others keep their order, and no match is not an error.
		InvocationList.Remove(InDelegate);
		CompactInvocationList();
	}
	// Takes out all bindings of this object to this function, duplicates included; its other
	// functions stay bound.
	void Remove(const UObject* InObject, FName InFunctionName)
	{
		InvocationList.RemoveAll([InObject, InFunctionName](const FScriptDelegateType& Delegate) {
			// A dead entry cannot match, since it resolves to null and IsBoundToObject then
			// differs from any real object. The compaction below is what removes such entries.
			return Delegate.GetFunctionName() == InFunctionName && Delegate.IsBoundToObject(InObject);
		});
		CompactInvocationList();
	}
	// Drops every function of the object, whatever its name, so an object can detach completely
	// without knowing what it had registered. A null InObject matches nothing, though the
	// compaction still runs.
	void RemoveAll(const UObject* InObject)
	{
		InvocationList.RemoveAll([InObject](const FScriptDelegateType& Delegate) { return Delegate.IsBoundToObject(InObject); });
		CompactInvocationList();
	}
	// Drops live and dead bindings alike, including those registered by other code.
	void Clear() { InvocationList.Empty(); }
	// Gives one element per live binding and not per object: an object bound with two functions
	// appears twice. The pointers are plain ones, so a caller that keeps the array must guard
	// against the objects going away.
	TArray<UObject*> GetAllObjects() const
	{
		TArray<UObject*> Objects;
		for (const FScriptDelegateType& Delegate : InvocationList)
		{
			// Skips dead bindings, so the result holds no null and may be shorter than the
			// invocation list.
			if (UObject* Target = Delegate.GetUObject())
			{
				Objects.Add(Target);
			}
		}
		return Objects;
	}
	// The bindings in call order (what text export writes).
	const TArray<FScriptDelegateType>& GetInvocationList() const { return InvocationList; }

	// Calls every bound function with the same parameter block; a binding added or removed by a
	// callee takes effect from the next broadcast.
	template <class UObjectTemplate>
	void ProcessMulticastDelegate(void* Parameters) const
	{
		// Saves the array copy below in the common case that nobody listens.
		if (InvocationList.Num() == 0)
		{
			return;
		}
		// Functions may add or remove bindings on this same delegate while it is broadcasting,
		// which would upset a loop over the member array. With A and B listed, if A removes B, B
		// still runs in this pass because the copy holds it.
		const TArray<FScriptDelegateType> Snapshot = InvocationList;
		for (const FScriptDelegateType& Delegate : Snapshot)
		{
			// Tested right before each call and not once up front, since an earlier function may
			// have destroyed a later target. The copied weak pointers notice that, and without the
			// test ProcessDelegate would stop with its fatal check.
			if (Delegate.IsBound())
			{
				// The block is not reset between calls, so each function sees what the earlier
				// ones wrote into it. The word template is needed because the type of Delegate
				// depends on a template parameter; otherwise the angle bracket would be read as
				// less-than.
				Delegate.template ProcessDelegate<UObjectTemplate>(Parameters);
			}
		}
	}

	// Order counts, as it is the call order: A, B differs from B, A. Dead entries take part too,
	// so two lists with the same live bindings can still compare unequal.
	bool operator==(const TMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }
	bool operator!=(const TMulticastScriptDelegate& Other) const { return !(*this == Other); }

protected:
	// Called by the methods that add or remove bindings, never while broadcasting or answering a
	// query. It is const because dropping dead entries does not change which functions a broadcast
	// reaches.
	void CompactInvocationList() const
	{
		// Looks at the name and the object only. A live object whose class lacks the function
		// keeps its entry, which broadcasts then pass over through IsBound().
		InvocationList.RemoveAll([](const FScriptDelegateType& Delegate) { return Delegate.IsCompactable(); });
	}

	// Mutable so that the const compaction can shorten it. The order of the elements is the call
	// order, so removals must keep it.
	mutable TArray<FScriptDelegateType> InvocationList;
};

// The untyped forms, which hold bindings without knowing the parameters. Code using them must
// supply a block that matches the bound function, as nothing here checks the layout.
typedef TScriptDelegate<> FScriptDelegate;
typedef TMulticastScriptDelegate<> FMulticastScriptDelegate;

// The base of every DECLARE_DYNAMIC_DELEGATE* type.
template <typename TWeakPtr, typename RetValType, typename... ParamTypes>
class TBaseDynamicDelegate : public TScriptDelegate<TWeakPtr>
{
public:
	TBaseDynamicDelegate() = default;
	// Copies the object and name from an untyped delegate. It is explicit because the parameter
	// list is not compared, so the conversion should be visible where it is made.
	explicit TBaseDynamicDelegate(const TScriptDelegate<TWeakPtr>& InScriptDelegate) : TScriptDelegate<TWeakPtr>(InScriptDelegate) {}

	// Use BindDynamic(Object, &UClass::Function).
	template <class UserClass, typename TMethod>
	void __Internal_BindDynamic(UserClass* InUserObject, TMethod InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		// A null object or an empty name counts as a programming error here, unlike in
		// BindUFunction, which stores either.
		check(InUserObject != nullptr && InFunctionName != NAME_None);
		// Reports a bad name but returns nothing, so the binding below is made in any case and
		// simply answers false from IsBound().
		HostScriptDelegates::CheckBindable(InUserObject, InFunctionName);
		// The prefix this-> is required: the base class depends on template parameters, so an
		// unqualified BindUFunction would not be looked up there.
		this->BindUFunction(InUserObject, InFunctionName);
	}
};

// The base of every DECLARE_DYNAMIC_MULTICAST_DELEGATE* type.
template <typename TWeakPtr, typename RetValType, typename... ParamTypes>
class TBaseDynamicMulticastDelegate : public TMulticastScriptDelegate<TWeakPtr>
{
public:
	// Repeated from the base because names inside a dependent base class are not found without
	// qualification; the methods below could not use the short name otherwise.
	typedef TScriptDelegate<TWeakPtr> FScriptDelegateType;

	TBaseDynamicMulticastDelegate() = default;

	// Use AddDynamic(Object, &UClass::Function) and the other macros below.
	template <class UserClass, typename TMethod>
	void __Internal_AddDynamic(UserClass* InUserObject, TMethod InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		// Fails at the point of registration, where the caller is still on the stack, and not
		// later in a broadcast, where an empty entry would just be skipped.
		check(InUserObject != nullptr && InFunctionName != NAME_None);
		HostScriptDelegates::CheckBindable(InUserObject, InFunctionName);
		FScriptDelegateType NewDelegate;
		NewDelegate.BindUFunction(InUserObject, InFunctionName);
		// Goes through Add, so registering the same function twice makes it run twice for each
		// broadcast.
		this->Add(NewDelegate);
	}
	// Same path as __Internal_AddDynamic up to the last step, where an equal binding already in
	// the list makes the call a no-op apart from compaction.
	template <class UserClass, typename TMethod>
	void __Internal_AddUniqueDynamic(UserClass* InUserObject, TMethod InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		check(InUserObject != nullptr && InFunctionName != NAME_None);
		HostScriptDelegates::CheckBindable(InUserObject, InFunctionName);
		FScriptDelegateType NewDelegate;
		NewDelegate.BindUFunction(InUserObject, InFunctionName);
		this->AddUnique(NewDelegate);
	}
	// Has no checks, unlike the adding methods: a null object or a function that was never bound
	// matches nothing, so clean-up code can call it unconditionally.
	template <class UserClass, typename TMethod>
	void __Internal_RemoveDynamic(UserClass* InUserObject, TMethod InMethodPtr, FName InFunctionName)
	{
		(void)InMethodPtr;
		this->Remove(InUserObject, InFunctionName);
	}
	// Compares object and name only; it does not tell whether the function can still be found on
	// the object's class.
	template <class UserClass, typename TMethod>
	bool __Internal_IsAlreadyBound(UserClass* InUserObject, TMethod InMethodPtr, FName InFunctionName) const
	{
		(void)InMethodPtr;
		return this->Contains(InUserObject, InFunctionName);
	}
};

// FuncName is used twice: as an expression, so the compiler verifies that the member exists, and
// as text, from which the name is taken. Write the member pointer out in place, as in
// Delegate.BindDynamic(this, &UMyClass::OnHit), which binds "OnHit"; a pointer held in a variable
// would yield the text of the variable instead.
#define BindDynamic(UserObject, FuncName) \
	__Internal_BindDynamic(UserObject, FuncName, HostScriptDelegates::FunctionNameFromText(TEXT(#FuncName)))
// Has to be a macro, since a function would receive the pointer's value and could not see the
// source text that carries the name.
#define AddDynamic(UserObject, FuncName) \
	__Internal_AddDynamic(UserObject, FuncName, HostScriptDelegates::FunctionNameFromText(TEXT(#FuncName)))
#define AddUniqueDynamic(UserObject, FuncName) \
	__Internal_AddUniqueDynamic(UserObject, FuncName, HostScriptDelegates::FunctionNameFromText(TEXT(#FuncName)))
// Matching is by the extracted name, so the class written before it plays no part: for one object,
// &UBase::OnHit and &UDerived::OnHit both stand for "OnHit" and remove the same binding.
#define RemoveDynamic(UserObject, FuncName) \
	__Internal_RemoveDynamic(UserObject, FuncName, HostScriptDelegates::FunctionNameFromText(TEXT(#FuncName)))
#define IsAlreadyBound(UserObject, FuncName) \
	__Internal_IsAlreadyBound(UserObject, FuncName, HostScriptDelegates::FunctionNameFromText(TEXT(#FuncName)))

// ---- the declaration macros -------------------------------------------------------------------
// Each declares a class named DelegateName with its parameter block FHostParms (one member per
// parameter, by value, named as declared) and Broadcast or Execute/ExecuteIfBound.
#define HOST_DELEGATE_UNPAREN(...) __VA_ARGS__

// Members, Params, Init and CopyBacks arrive in parentheses so that their inner commas do not
// split them into extra macro arguments; HOST_DELEGATE_UNPAREN strips them again. The trailing
// types become the base class's ParamTypes, and ## removes the comma before them when there are
// none. The block is filled by position, so Init must list values in the order of Members.
// CopyBacks run once, after the last function, so a reference argument receives the final value in
// the block.
#define HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, Members, Params, Init, CopyBacks, ...)              \
	class DelegateName : public TBaseDynamicMulticastDelegate<FWeakObjectPtr, void, ##__VA_ARGS__>         \
	{                                                                                                     \
	public:                                                                                               \
		struct FHostParms                                                                                 \
		{                                                                                                 \
			HOST_DELEGATE_UNPAREN Members                                                                 \
		};                                                                                                \
		static const TCHAR* HostDelegateName() { return TEXT(#DelegateName); }                           \
		void Broadcast(HOST_DELEGATE_UNPAREN Params) const                                                \
		{                                                                                                 \
			FHostParms Parms{HOST_DELEGATE_UNPAREN Init};                                                 \
			this->template ProcessMulticastDelegate<UObject>(&Parms);                                     \
			HOST_DELEGATE_UNPAREN CopyBacks                                                               \
		}                                                                                                 \
	};

// Execute goes straight to ProcessDelegate and is fatal when unbound. ExecuteIfBound tests first
// and returns false before the block is built, so no argument is copied and reference arguments
// keep their values. The default constructor is spelled out because declaring the other
// constructor suppresses the implicit one.
#define HOST_DYNAMIC_DELEGATE(DelegateName, Members, Params, Init, CopyBacks, ...)                        \
	class DelegateName : public TBaseDynamicDelegate<FWeakObjectPtr, void, ##__VA_ARGS__>                  \
	{                                                                                                     \
	public:                                                                                               \
		struct FHostParms                                                                                 \
		{                                                                                                 \
			HOST_DELEGATE_UNPAREN Members                                                                 \
		};                                                                                                \
		DelegateName() = default;                                                                         \
		explicit DelegateName(const TScriptDelegate<>& InScriptDelegate)                                 \
			: TBaseDynamicDelegate<FWeakObjectPtr, void, ##__VA_ARGS__>(InScriptDelegate)                 \
		{                                                                                                 \
		}                                                                                                 \
		static const TCHAR* HostDelegateName() { return TEXT(#DelegateName); }                           \
		void Execute(HOST_DELEGATE_UNPAREN Params) const                                                  \
		{                                                                                                 \
			FHostParms Parms{HOST_DELEGATE_UNPAREN Init};                                                 \
			this->template ProcessDelegate<UObject>(&Parms);                                              \
			HOST_DELEGATE_UNPAREN CopyBacks                                                               \
		}                                                                                                 \
		bool ExecuteIfBound(HOST_DELEGATE_UNPAREN Params) const                                           \
		{                                                                                                 \
			if (!this->IsBound())                                                                         \
			{                                                                                             \
				return false;                                                                             \
			}                                                                                             \
			FHostParms Parms{HOST_DELEGATE_UNPAREN Init};                                                 \
			this->template ProcessDelegate<UObject>(&Parms);                                              \
			HOST_DELEGATE_UNPAREN CopyBacks                                                               \
			return true;                                                                                  \
		}                                                                                                 \
	};

// Adds ReturnValue behind the parameters, where the function leaves its result. Each Init list
// ends in {} for it, so a function that writes nothing yields a value-initialised result, such as
// 0 for int32. There is no ExecuteIfBound in this form, so callers test IsBound() before Execute.
#define HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, Members, Params, Init, CopyBacks, ...)     \
	class DelegateName : public TBaseDynamicDelegate<FWeakObjectPtr, RetValType, ##__VA_ARGS__>            \
	{                                                                                                     \
	public:                                                                                               \
		struct FHostParms                                                                                 \
		{                                                                                                 \
			HOST_DELEGATE_UNPAREN Members                                                                 \
			typename HostScriptDelegates::TParm<RetValType>::Type ReturnValue;                            \
		};                                                                                                \
		DelegateName() = default;                                                                         \
		explicit DelegateName(const TScriptDelegate<>& InScriptDelegate)                                 \
			: TBaseDynamicDelegate<FWeakObjectPtr, RetValType, ##__VA_ARGS__>(InScriptDelegate)           \
		{                                                                                                 \
		}                                                                                                 \
		static const TCHAR* HostDelegateName() { return TEXT(#DelegateName); }                           \
		RetValType Execute(HOST_DELEGATE_UNPAREN Params) const                                            \
		{                                                                                                 \
			FHostParms Parms{HOST_DELEGATE_UNPAREN Init};                                                 \
			this->template ProcessDelegate<UObject>(&Parms);                                              \
			HOST_DELEGATE_UNPAREN CopyBacks                                                               \
			return Parms.ReturnValue;                                                                     \
		}                                                                                                 \
	};

// All groups are empty, so FHostParms has no members and Broadcast takes no arguments; the
// functions still receive the address of that empty block.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (), (), (), ())
#define DECLARE_DYNAMIC_DELEGATE(DelegateName) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (), (), (), ())
// The Init group holds just {}, which initialises ReturnValue, the block's only member.
#define DECLARE_DYNAMIC_DELEGATE_RetVal(RetValType, DelegateName) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (), (), ({}), ())
// For (FOnScore, int32, Score) this gives a block with the member int32 Score and a
// Broadcast(int32 Score). A type with a comma outside parentheses, such as TMap<FName, int32>,
// would be split into two macro arguments, so give it a typedef first.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, T1, N1) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1;), (T1 N1), (N1), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1);), T1)
// With int32& Count and a caller's value of 3, the block starts at 3; if the function sets 5,
// TCopyBack assigns 5 to the caller's variable. With plain int32 the caller keeps 3.
#define DECLARE_DYNAMIC_DELEGATE_OneParam(DelegateName, T1, N1) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1;), (T1 N1), (N1), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1);), T1)
// The value N1 fills the first member and {} the last one, ReturnValue. Leaving the parameter out
// of Init would shift the positions, and {} would then initialise N1.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(RetValType, DelegateName, T1, N1) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1;), (T1 N1), (N1, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1);), T1)
// Each parameter chooses its own copy-back. With an FName Tag and an int32& Total of 10, two
// listeners that each add 5 leave 20 in Total, since they share one block, and Tag is untouched.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2;), (T1 N1, T2 N2), (N1, N2), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2);), T1, T2)
// Copy-backs run in parameter order. If one variable is passed for two reference parameters and
// the function leaves 1 and 2 in the block, the variable ends up as 2.
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(DelegateName, T1, N1, T2, N2) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2;), (T1 N1, T2 N2), (N1, N2), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2);), T1, T2)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, T1, N1, T2, N2) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2;), (T1 N1, T2 N2), (N1, N2, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2);), T1, T2)
// The types are passed once more at the end to become part of the base class type. Two delegates
// with equal parameters still are distinct classes, as each declaration creates its own.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3;), (T1 N1, T2 N2, T3 N3), (N1, N2, N3), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3);), T1, T2, T3)
// The parameter names become members of the block and arguments of the methods, so they must
// differ from one another. Parms is taken as well, being the local variable that holds the block.
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(DelegateName, T1, N1, T2, N2, T3, N3) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3;), (T1 N1, T2 N2, T3 N3), (N1, N2, N3), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3);), T1, T2, T3)
// A parameter must not be called ReturnValue here, because the block already has a member of that
// name.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3;), (T1 N1, T2 N2, T3 N3), (N1, N2, N3, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3);), T1, T2, T3)
// Broadcast fills the block before the list is examined, so arguments are copied even when nobody
// listens. They are copied once per broadcast, not once per listener.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4;), (T1 N1, T2 N2, T3 N3, T4 N4), (N1, N2, N3, N4), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4);), T1, T2, T3, T4)
// Pointer parameters are stored as pointers, so the function works on the caller's object directly
// and needs no copy-back to change it. Replacing the pointer itself reaches the caller only when
// the parameter is a reference to a pointer.
#define DECLARE_DYNAMIC_DELEGATE_FourParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4;), (T1 N1, T2 N2, T3 N3, T4 N4), (N1, N2, N3, N4), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4);), T1, T2, T3, T4)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4;), (T1 N1, T2 N2, T3 N3, T4 N4), (N1, N2, N3, N4, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4);), T1, T2, T3, T4)
// The arguments are copied into the block from named parameters, so each type has to be copyable,
// even one that is passed by const reference.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5), (N1, N2, N3, N4, N5), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5);), T1, T2, T3, T4, T5)
// A non-const reference parameter stays one in Execute and ExecuteIfBound, so the caller must pass
// a variable there and not a temporary.
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5), (N1, N2, N3, N4, N5), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5);), T1, T2, T3, T4, T5)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5), (N1, N2, N3, N4, N5, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5);), T1, T2, T3, T4, T5)
// Members, Params, Init, CopyBacks and the trailing types all repeat the same parameters. Changing
// one group means changing the others at the same position, or values land in the wrong member.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6), (N1, N2, N3, N4, N5, N6), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6);), T1, T2, T3, T4, T5, T6)
#define DECLARE_DYNAMIC_DELEGATE_SixParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6), (N1, N2, N3, N4, N5, N6), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6);), T1, T2, T3, T4, T5, T6)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6), (N1, N2, N3, N4, N5, N6, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6);), T1, T2, T3, T4, T5, T6)
// The order of declaration is also the order of the block's members, so reordering parameters
// changes the layout that the bound functions read.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7), (N1, N2, N3, N4, N5, N6, N7), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7);), T1, T2, T3, T4, T5, T6, T7)
#define DECLARE_DYNAMIC_DELEGATE_SevenParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7), (N1, N2, N3, N4, N5, N6, N7), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7);), T1, T2, T3, T4, T5, T6, T7)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SevenParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7), (N1, N2, N3, N4, N5, N6, N7, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7);), T1, T2, T3, T4, T5, T6, T7)
// The eight copy-backs are separate calls, and those for value and const reference parameters have
// empty bodies, so only real output parameters cause an assignment.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7; typename HostScriptDelegates::TParm<T8>::Type N8;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8), (N1, N2, N3, N4, N5, N6, N7, N8), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7); HostScriptDelegates::TCopyBack<T8>::Run(N8, Parms.N8);), T1, T2, T3, T4, T5, T6, T7, T8)
#define DECLARE_DYNAMIC_DELEGATE_EightParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7; typename HostScriptDelegates::TParm<T8>::Type N8;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8), (N1, N2, N3, N4, N5, N6, N7, N8), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7); HostScriptDelegates::TCopyBack<T8>::Run(N8, Parms.N8);), T1, T2, T3, T4, T5, T6, T7, T8)
#define DECLARE_DYNAMIC_DELEGATE_RetVal_EightParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7; typename HostScriptDelegates::TParm<T8>::Type N8;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8), (N1, N2, N3, N4, N5, N6, N7, N8, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7); HostScriptDelegates::TCopyBack<T8>::Run(N8, Parms.N8);), T1, T2, T3, T4, T5, T6, T7, T8)
// Nine parameters is the largest form offered here. A longer list can be passed as one struct
// through the OneParam form, which also avoids repeating the types and names at each position.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	HOST_DYNAMIC_MULTICAST_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7; typename HostScriptDelegates::TParm<T8>::Type N8; typename HostScriptDelegates::TParm<T9>::Type N9;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8, T9 N9), (N1, N2, N3, N4, N5, N6, N7, N8, N9), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7); HostScriptDelegates::TCopyBack<T8>::Run(N8, Parms.N8); HostScriptDelegates::TCopyBack<T9>::Run(N9, Parms.N9);), T1, T2, T3, T4, T5, T6, T7, T8, T9)
#define DECLARE_DYNAMIC_DELEGATE_NineParams(DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	HOST_DYNAMIC_DELEGATE(DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7; typename HostScriptDelegates::TParm<T8>::Type N8; typename HostScriptDelegates::TParm<T9>::Type N9;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8, T9 N9), (N1, N2, N3, N4, N5, N6, N7, N8, N9), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7); HostScriptDelegates::TCopyBack<T8>::Run(N8, Parms.N8); HostScriptDelegates::TCopyBack<T9>::Run(N9, Parms.N9);), T1, T2, T3, T4, T5, T6, T7, T8, T9)
// The block has ten members, nine parameters and then ReturnValue, matched by ten initialisers.
// Copy-backs run before the return statement, so output arguments are already updated when the
// caller receives the result.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_NineParams(RetValType, DelegateName, T1, N1, T2, N2, T3, N3, T4, N4, T5, N5, T6, N6, T7, N7, T8, N8, T9, N9) \
	HOST_DYNAMIC_DELEGATE_RETVAL(RetValType, DelegateName, (typename HostScriptDelegates::TParm<T1>::Type N1; typename HostScriptDelegates::TParm<T2>::Type N2; typename HostScriptDelegates::TParm<T3>::Type N3; typename HostScriptDelegates::TParm<T4>::Type N4; typename HostScriptDelegates::TParm<T5>::Type N5; typename HostScriptDelegates::TParm<T6>::Type N6; typename HostScriptDelegates::TParm<T7>::Type N7; typename HostScriptDelegates::TParm<T8>::Type N8; typename HostScriptDelegates::TParm<T9>::Type N9;), (T1 N1, T2 N2, T3 N3, T4 N4, T5 N5, T6 N6, T7 N7, T8 N8, T9 N9), (N1, N2, N3, N4, N5, N6, N7, N8, N9, {}), (HostScriptDelegates::TCopyBack<T1>::Run(N1, Parms.N1); HostScriptDelegates::TCopyBack<T2>::Run(N2, Parms.N2); HostScriptDelegates::TCopyBack<T3>::Run(N3, Parms.N3); HostScriptDelegates::TCopyBack<T4>::Run(N4, Parms.N4); HostScriptDelegates::TCopyBack<T5>::Run(N5, Parms.N5); HostScriptDelegates::TCopyBack<T6>::Run(N6, Parms.N6); HostScriptDelegates::TCopyBack<T7>::Run(N7, Parms.N7); HostScriptDelegates::TCopyBack<T8>::Run(N8, Parms.N8); HostScriptDelegates::TCopyBack<T9>::Run(N9, Parms.N9);), T1, T2, T3, T4, T5, T6, T7, T8, T9)
