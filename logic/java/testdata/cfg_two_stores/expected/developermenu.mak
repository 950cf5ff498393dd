CLS = \
       QNcfg.class \
       pgreet.class \
       developermenu.class \

all  :$(CLS)

QNcfg.class : QNcfg.java
	@echo Compiling QNcfg.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) QNcfg.java
pgreet.class : pgreet.java
	@echo Compiling pgreet.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) pgreet.java
developermenu.class : developermenu.java
	@echo Compiling developermenu.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) developermenu.java
