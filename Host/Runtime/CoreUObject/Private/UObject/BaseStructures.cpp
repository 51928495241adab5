// Reflection of the math types Core declares (TBaseStructure<FVector>::Get() and friends): each
// is a struct in "/Script/CoreUObject" named without its F, atomic and immutable, with its
// members by name.
#include "UObject/GeneratedCppIncludes.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// New instances are the ForceInit value (zero, or the identity for FQuat); FTransform's default
// constructor is already the identity.
#define HOST_FORCE_INIT_TRAITS(TType, bIsZero)                  \
	template <>                                                 \
	struct TStructOpsTypeTraits<TType> : public TStructOpsTypeTraitsBase2<TType> \
	{                                                           \
		enum                                                    \
		{                                                       \
			WithNoInitConstructor = true,                       \
			WithZeroConstructor = bIsZero,                      \
			WithIdenticalViaEquality = false,                   \
		};                                                      \
	};

HOST_FORCE_INIT_TRAITS(FVector, true)
HOST_FORCE_INIT_TRAITS(FVector2D, true)
HOST_FORCE_INIT_TRAITS(FVector4, true)
HOST_FORCE_INIT_TRAITS(FRotator, true)
HOST_FORCE_INIT_TRAITS(FQuat, false)
HOST_FORCE_INIT_TRAITS(FLinearColor, true)
HOST_FORCE_INIT_TRAITS(FColor, true)

#undef HOST_FORCE_INIT_TRAITS

namespace
{
	using namespace HostCodeGen;

	constexpr EPropertyFlags MemberFlags = EPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic);
	constexpr uint32 MathStructFlags = STRUCT_Native | STRUCT_Atomic | STRUCT_Immutable;
	const FMetaDataPairParam MathStructMetaData[] = {{"BlueprintType", "true"}};

	// One struct description: its members as property params and its struct params.
	template <typename TStruct>
	struct TMathStruct
	{
		static UScriptStruct* Construct(const char* NameUTF8, const FPropertyParams* const* Members, int32 NumMembers)
		{
			static UScriptStruct* Struct = nullptr;
			if (!Struct)
			{
				const FStructParams Params = {TEXT("/Script/CoreUObject"), nullptr, &NewStructOps<TStruct>, NameUTF8,
					sizeof(TStruct), alignof(TStruct), Members, NumMembers, RF_Public | RF_Transient | RF_MarkAsNative,
					MathStructFlags, MathStructMetaData, (int32)UE_ARRAY_COUNT(MathStructMetaData)};
				ConstructUScriptStruct(Struct, Params);
			}
			return Struct;
		}
	};

#define HOST_MEMBER(TStruct, Member)                                                                              \
	FPropertyParams                                                                                               \
	{                                                                                                             \
		#Member, MemberFlags, (int32)STRUCT_OFFSET(TStruct, Member), &TPropertyFactory<decltype(TStruct::Member)>::New, \
			nullptr, nullptr, 0                                                                                   \
	}

	const FPropertyParams VectorX = HOST_MEMBER(FVector, X);
	const FPropertyParams VectorY = HOST_MEMBER(FVector, Y);
	const FPropertyParams VectorZ = HOST_MEMBER(FVector, Z);
	const FPropertyParams* const VectorMembers[] = {&VectorX, &VectorY, &VectorZ};

	const FPropertyParams Vector2DX = HOST_MEMBER(FVector2D, X);
	const FPropertyParams Vector2DY = HOST_MEMBER(FVector2D, Y);
	const FPropertyParams* const Vector2DMembers[] = {&Vector2DX, &Vector2DY};

	const FPropertyParams Vector4X = HOST_MEMBER(FVector4, X);
	const FPropertyParams Vector4Y = HOST_MEMBER(FVector4, Y);
	const FPropertyParams Vector4Z = HOST_MEMBER(FVector4, Z);
	const FPropertyParams Vector4W = HOST_MEMBER(FVector4, W);
	const FPropertyParams* const Vector4Members[] = {&Vector4X, &Vector4Y, &Vector4Z, &Vector4W};

	const FPropertyParams RotatorPitch = HOST_MEMBER(FRotator, Pitch);
	const FPropertyParams RotatorYaw = HOST_MEMBER(FRotator, Yaw);
	const FPropertyParams RotatorRoll = HOST_MEMBER(FRotator, Roll);
	const FPropertyParams* const RotatorMembers[] = {&RotatorPitch, &RotatorYaw, &RotatorRoll};

	const FPropertyParams QuatX = HOST_MEMBER(FQuat, X);
	const FPropertyParams QuatY = HOST_MEMBER(FQuat, Y);
	const FPropertyParams QuatZ = HOST_MEMBER(FQuat, Z);
	const FPropertyParams QuatW = HOST_MEMBER(FQuat, W);
	const FPropertyParams* const QuatMembers[] = {&QuatX, &QuatY, &QuatZ, &QuatW};

	const FPropertyParams TransformRotation = HOST_MEMBER(FTransform, Rotation);
	const FPropertyParams TransformTranslation = HOST_MEMBER(FTransform, Translation);
	const FPropertyParams TransformScale3D = HOST_MEMBER(FTransform, Scale3D);
	const FPropertyParams* const TransformMembers[] = {&TransformRotation, &TransformTranslation, &TransformScale3D};

	const FPropertyParams LinearColorR = HOST_MEMBER(FLinearColor, R);
	const FPropertyParams LinearColorG = HOST_MEMBER(FLinearColor, G);
	const FPropertyParams LinearColorB = HOST_MEMBER(FLinearColor, B);
	const FPropertyParams LinearColorA = HOST_MEMBER(FLinearColor, A);
	const FPropertyParams* const LinearColorMembers[] = {&LinearColorR, &LinearColorG, &LinearColorB, &LinearColorA};

	const FPropertyParams ColorB = HOST_MEMBER(FColor, B);
	const FPropertyParams ColorG = HOST_MEMBER(FColor, G);
	const FPropertyParams ColorR = HOST_MEMBER(FColor, R);
	const FPropertyParams ColorA = HOST_MEMBER(FColor, A);
	const FPropertyParams* const ColorMembers[] = {&ColorB, &ColorG, &ColorR, &ColorA};

#undef HOST_MEMBER
} // namespace

#define HOST_BASE_STRUCTURE(TType, NameText, Members)                                                         \
	UScriptStruct* TBaseStructure<TType>::Get()                                                               \
	{                                                                                                         \
		return TMathStruct<TType>::Construct(NameText, Members, (int32)UE_ARRAY_COUNT(Members));              \
	}                                                                                                         \
	static UObject* Z_Register_##TType() { return TBaseStructure<TType>::Get(); }                           \
	static HostCodeGen::FRegisterCompiledInInfo Z_CompiledInDefer_##TType(HostCodeGen::ERegisteredKind::Struct, \
		TEXT("/Script/CoreUObject"), TEXT(NameText), &Z_Register_##TType);

// One line per type: the C++ type, its registered name, its members.
HOST_BASE_STRUCTURE(FVector, "Vector", VectorMembers)
HOST_BASE_STRUCTURE(FVector2D, "Vector2D", Vector2DMembers)
HOST_BASE_STRUCTURE(FVector4, "Vector4", Vector4Members)
HOST_BASE_STRUCTURE(FRotator, "Rotator", RotatorMembers)
HOST_BASE_STRUCTURE(FQuat, "Quat", QuatMembers)
HOST_BASE_STRUCTURE(FTransform, "Transform", TransformMembers)
HOST_BASE_STRUCTURE(FLinearColor, "LinearColor", LinearColorMembers)
HOST_BASE_STRUCTURE(FColor, "Color", ColorMembers)

#undef HOST_BASE_STRUCTURE

#pragma GCC diagnostic pop
