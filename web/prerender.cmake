# Puts the form (FORM, from prerender) into the page (PAGE) in place of its placeholder.
# cmake -DPAGE=index.html -DFORM=form.html -DOUTPUT=... -P prerender.cmake
file(READ ${PAGE} page)
file(READ ${FORM} form)
set(placeholder "<!-- the form as the program first shows it -->\n")
string(FIND "${page}" "${placeholder}" at)
if(at LESS 0)
  message(FATAL_ERROR "${PAGE} has no place for the form")
endif()
string(REPLACE "${placeholder}" "${form}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
