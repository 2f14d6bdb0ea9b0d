#pragma once

#include <microhttpd.h>

#include <string>
#include <string_view>

#include "backend/http/Exchange.h"
#include "backend/service/Service.h"

namespace backend::http {

inline constexpr const char* resetPath = "/reset";
inline constexpr const char* plainText = "text/plain; charset=utf-8";
/// The form that a reset mail links to.
extern const char* const resetPage;

Route RouteOf(std::string_view method, std::string_view path);
bool IsCostly(const Request& request);

MHD_Result Respond(MHD_Connection* connection, unsigned status, std::string text, const char* type = plainText);
MHD_Result Say(MHD_Connection* connection, unsigned status, const std::string& text);

/// Parses a batch's body into its requests. False when it is no batch, which is answered as such.
bool Read(Exchange& exchange);
/// Carries out what the exchange asks of the service, and gives the answer, whatever fails.
Exchange::Answer Work(Service& service, Exchange& exchange);

}  // namespace backend::http
