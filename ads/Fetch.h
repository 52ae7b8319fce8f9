// Fetch: an HTTP request as a child timed sequence that resumes its caller on the main thread once
// the outcome is in.
#pragma once

#include "platform/http/HttpClient.h"
#include "platform/time/Sequence.h"

// Sends the request at once and ends in the frame in which the client delivers its outcome,
// which it writes to outcome (connection, protocol or data-processing error, or success):
//     qb::HttpOutcome outcome;
//     co_await fetch(*http, qb::HttpRequest::getText(url), outcome);
// A caller stopped meanwhile (its component destroyed) is never resumed, and the late outcome
// touches nothing of it; the client releases the request once the outcome is handed over.
qb::Sequence fetch(qb::HttpClient& client, qb::HttpRequest request, qb::HttpOutcome& outcome);
