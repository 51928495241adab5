// Reflected types of every shape the header tool generates code for; the module that holds them
// exists so that the generated code is compiled (with warnings as errors) and linked.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "CompileCheckTypes.generated.h"

/**
 *	事件
 *///角色事件
UENUM(BlueprintType)
enum class ECompileCheckKind : uint8
{
	E_Kind_None UMETA(DisplayName = "啥都不做"),
	// The explicit 3 makes value and index differ: this entry has index 1 but value 3, and
	// E_Kind_Last continues with 4.
	E_Kind_Some = 3 UMETA(DisplayName = "样条线移动"),
	E_Kind_Last
};

//角色属性
USTRUCT(BlueprintType)
struct HEADERTOOLCOMPILECHECK_API FCompileCheckData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CompileCheckData", meta = (DisplayName = "生命值"))
	int32 Hp = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Speed = 1.0f;

	UPROPERTY(EditAnywhere)
	bool bFlag = false;

	UPROPERTY(EditAnywhere)
	ECompileCheckKind Kind = ECompileCheckKind::E_Kind_None;

	UPROPERTY(EditAnywhere)
	FString Label;

	UPROPERTY(EditAnywhere)
	FName Tag;

	UPROPERTY(EditAnywhere)
	TArray<int32> Ids;

	UPROPERTY(EditAnywhere)
	UObject* Target = nullptr;

	UPROPERTY(EditAnywhere)
	TSubclassOf<UObject> TargetClass;

	UPROPERTY(EditAnywhere)
	TArray<UObject*> Targets;

	// A C array is reflected as one property with a dimension of 3, unlike the TArray members,
	// which have an inner element property.
	UPROPERTY(EditAnywhere)
	int32 Fixed[3] = {1, 2, 3};
};

// Inherits a reflected struct and also holds one by value, so the generated code has to link a
// super struct as well as a nested struct property.
USTRUCT()
struct FCompileCheckDerived : public FCompileCheckData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FCompileCheckData Nested;
};

/** 正方形阵列 */
UCLASS(Blueprintable, BlueprintType, config = Varo,
	meta = (DisplayName = "正方形阵列"))
class HEADERTOOLCOMPILECHECK_API UCompileCheckObject : public UObject
{
	GENERATED_BODY()

public:
	UCompileCheckObject();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Check")
	FCompileCheckData Data;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TArray<FCompileCheckData> History;

	/** Clears the history. */
	UFUNCTION(BlueprintCallable, CallInEditor, Category = "Varo", meta = (DisplayName = "清除预览Actor"))
	void ClearHistory();

	// Only declared here: the header tool generates the body of Record, which ends in
	// Record_Implementation when no Blueprint overrides the event. A hand-written Record would
	// clash with that body.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Varo|Event")
	void Record(const FCompileCheckData& Entry);
	virtual void Record_Implementation(const FCompileCheckData& Entry);

	// Combines const, a return value and an out reference, so the generated call has to copy
	// OutFlagged back to the caller.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable)
	int32 Count(bool bOnlyFlagged, int32& OutFlagged) const;
	virtual int32 Count_Implementation(bool bOnlyFlagged, int32& OutFlagged) const;

	// Has no _Implementation counterpart, so it is an event without FUNC_Native; the stub is still
	// generated and callable from C++.
	UFUNCTION(BlueprintImplementableEvent, Category = "Varo|Event")
	void Recorded(UObject* Source, ECompileCheckKind Kind);

	UFUNCTION(BlueprintImplementableEvent)
	void Ping();

	// The WorldContext value has to match the parameter's name exactly.
	UFUNCTION(BlueprintCallable, Category = "Varo", meta = (WorldContext = "WorldContextObject"))
	static UObject* Make(UObject* WorldContextObject, TSubclassOf<UObject> ObjectClass, const FString& Name = TEXT("None"));

	UFUNCTION(BlueprintPure)
	FCompileCheckData GetData() const;

protected:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly)
	int32 ProtectedCount = 0;

private:
	// Declares no Category; the class name, CompileCheckObject, is expected in its place.
	UPROPERTY(EditAnywhere, meta = (AllowPrivateAccess = "true"))
	float PrivateScale = 1.0f;

	UFUNCTION()
	void PrivateHelper(FName Key);
};

/** A class without a declared constructor, in the legacy body form. */
UCLASS(Abstract, Transient)
class UCompileCheckLegacy : public UObject
{
	// This macro already declares the constructor taking an FObjectInitializer, so the class
	// declares none itself and only defines it in the .cpp.
	GENERATED_UCLASS_BODY()

	UPROPERTY(EditAnywhere)
	UCompileCheckObject* Other = nullptr;
};

/** Declares no constructor: the generated body declares one taking an FObjectInitializer. */
UCLASS()
class HEADERTOOLCOMPILECHECK_API UCompileCheckDefault : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	TArray<UCompileCheckObject*> Objects;
};

/** Sent when the score changes. */
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FCompileCheckScoreChanged, int32, NewScore, const FString&, Reason);
// Has a return value and is therefore single-cast: several bindings would have no single result to
// give back.
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(int32, FCompileCheckDoubler, int32, Value);
// The reference is written back to the caller: with Increment bound, executing on 5 leaves 6.
DECLARE_DYNAMIC_DELEGATE_OneParam(FCompileCheckCounter, int32&, Count);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FCompileCheckPing);

/** Holds and receives dynamic delegates. */
UCLASS()
class HEADERTOOLCOMPILECHECK_API UCompileCheckBroadcaster : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable)
	FCompileCheckScoreChanged OnScoreChanged;

	UPROPERTY(BlueprintAssignable)
	FCompileCheckPing OnPing;

	UPROPERTY()
	FCompileCheckDoubler Doubler;

	UPROPERTY()
	FCompileCheckCounter Counter;

	// Has to stay a UFUNCTION with the parameters of FCompileCheckScoreChanged, because dynamic
	// delegates find their target by name and check its signature.
	UFUNCTION()
	void HandleScore(int32 NewScore, const FString& Reason);

	UFUNCTION()
	void HandlePing();

	UFUNCTION()
	int32 Double(int32 Value);

	UFUNCTION()
	void Increment(int32& Count);

	// When a value's object is collected, the entry stays and its value becomes null.
	UPROPERTY()
	TMap<FName, UObject*> Named;

	// Here the object is the key, so collecting it removes the whole entry.
	UPROPERTY()
	TMap<UObject*, int32> Counts;

	UPROPERTY()
	TSet<UObject*> Seen;

	// Does not keep its object alive.
	UPROPERTY()
	TWeakObjectPtr<UObject> Watched;

	// Stores a path, which stays readable after the object has been collected.
	UPROPERTY()
	TSoftObjectPtr<UObject> SoftTarget;

	// Plain fields outside reflection where the handlers leave their trace; HandleScore and
	// HandlePing both add to Calls.
	int32 LastScore = 0;
	FString LastReason;
	int32 Calls = 0;
};

/** Containers beyond TArray and a weak reference. */
USTRUCT()
struct FCompileCheckContainers
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	TMap<FName, int32> Scores;

	UPROPERTY(EditAnywhere)
	TMap<FString, FCompileCheckData> Entries;

	UPROPERTY(EditAnywhere)
	TSet<FName> Tags;

	UPROPERTY(EditAnywhere)
	TSet<int32> Ids;

	UPROPERTY(EditAnywhere)
	TWeakObjectPtr<UObject> Weak;

	UPROPERTY(EditAnywhere)
	UObject* Hard = nullptr;

	UPROPERTY(EditAnywhere)
	TSoftObjectPtr<UObject> Soft;

	UPROPERTY(EditAnywhere)
	TSoftClassPtr<UObject> SoftClass;
};

/** Engine-style flags: bit-fields of two unit sizes beside a plain byte and a native bool. */
USTRUCT()
struct FCompileCheckBits
{
	// The bit-field flags have no initializers, so code that declares a local value has to assign
	// them before reading them.
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	uint8 bFirst : 1;

	UPROPERTY(EditAnywhere)
	uint8 bSecond : 1;

	// A full byte next to the flags, where a write wider than one bit would show up.
	UPROPERTY(EditAnywhere)
	uint8 Plain = 0;

	// The unit is a uint32, so this property reports a field size of 4 where the uint8 flags
	// report 1.
	UPROPERTY(EditAnywhere)
	uint32 bWideFirst : 1;

	UPROPERTY(EditAnywhere)
	uint32 bWideSecond : 1;

	UPROPERTY(EditAnywhere)
	bool bNative = false;
};

/** A parent with a default constructor only. */
UCLASS()
class HEADERTOOLCOMPILECHECK_API UCompileCheckPlainParent : public UObject
{
	GENERATED_BODY()

public:
	UCompileCheckPlainParent();

	UPROPERTY(EditAnywhere)
	int32 SetByParent = 0;
};

/** Declares no constructor under a parent that takes no object initializer. */
UCLASS()
class HEADERTOOLCOMPILECHECK_API UCompileCheckPlainChild : public UCompileCheckPlainParent
{
	// The parent offers only a default constructor, so the generated body has no initializer
	// constructor to forward to.
	GENERATED_BODY()

public:
	// Shares one byte with bOtherFlag; only their masks tell them apart.
	UPROPERTY(EditAnywhere)
	uint8 bChildFlag : 1;

	UPROPERTY(EditAnywhere)
	uint8 bOtherFlag : 1;
};
