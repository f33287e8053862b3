#pragma once

// The actor component's second native interface, kept for the same reason as
// IInterface_AssetUserData: only its virtual table matters here.
class ENGINE_API IAsyncPhysicsStateProcessor
{
public:
	virtual ~IAsyncPhysicsStateProcessor() = default;
};
