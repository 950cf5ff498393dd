CLS = \
       com/demo/QNcfg.class \
       com/demo/pprintinv.class \
       com/demo/dbcINVLINE.class \
       com/demo/supcINVLINE.class \
       com/demo/dbcINVOICE.class \
       com/demo/supcINVOICE.class \
       com/demo/ainvlines.class \
       developermenu.class \

all  :$(CLS)

com/demo/QNcfg.class : com/demo/QNcfg.java
	@echo Compiling com/demo/QNcfg.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) com/demo/QNcfg.java
com/demo/pprintinv.class : com/demo/pprintinv.java
	@echo Compiling com/demo/pprintinv.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) com/demo/pprintinv.java
com/demo/dbcINVLINE.class : com/demo/dbcINVLINE.java
	@echo Compiling com/demo/dbcINVLINE.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) com/demo/dbcINVLINE.java
com/demo/supcINVLINE.class : com/demo/supcINVLINE.java
	@echo Compiling com/demo/supcINVLINE.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) com/demo/supcINVLINE.java
com/demo/dbcINVOICE.class : com/demo/dbcINVOICE.java
	@echo Compiling com/demo/dbcINVOICE.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) com/demo/dbcINVOICE.java
com/demo/supcINVOICE.class : com/demo/supcINVOICE.java
	@echo Compiling com/demo/supcINVOICE.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) com/demo/supcINVOICE.java
com/demo/ainvlines.class : com/demo/ainvlines.java
	@echo Compiling com/demo/ainvlines.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) com/demo/ainvlines.java
developermenu.class : developermenu.java
	@echo Compiling developermenu.java
	@$(JAVAC) -encoding windows-1252 $(CFLAGS) developermenu.java
